#include "engine/animation/AnimatorController.h"

#include "engine/assets/AssetFormat.h"
#include "engine/object/Class.h"

namespace vorpel {

void AnimatorState::Describe(Class<AnimatorState>& c) {
    c.Field<&AnimatorState::name>("name", Authored);
    c.Field<&AnimatorState::clip>("clip", Authored);
    c.Field<&AnimatorState::speed>("speed", Authored);
}

void AnimatorTransition::Describe(Class<AnimatorTransition>& c) {
    c.Field<&AnimatorTransition::from>("from", Authored);
    c.Field<&AnimatorTransition::to>("to", Authored);
    c.Field<&AnimatorTransition::when>("when", Authored);
    c.Field<&AnimatorTransition::exitTime>("exitTime", Authored);
    c.Field<&AnimatorTransition::duration>("duration", Authored);
}

void AnimatorController::Describe(Class<AnimatorController, Object>& c) {
    c.Field<&AnimatorController::parameters>("parameters", Authored);
    c.Field<&AnimatorController::states>("states", Authored);
    c.Field<&AnimatorController::transitions>("transitions", Authored);
    c.Property<&AnimatorController::Clips>("animationClips");
}
VORPEL_REGISTER_ENGINE(AnimatorController);
VORPEL_ASSET_FORMAT(AssetFormat::Described(".controller", ClassOf<AnimatorController>));

std::vector<Ref<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const AnimatorState& state : states) {
        if (state.clip && std::ranges::find(clips, state.clip) == clips.end()) clips.push_back(state.clip);
    }
    return clips;
}

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
    return found != states.end() ? &*found : nullptr;
}

void AnimatorController::Validate() {
    const auto require = [&](bool isThere, std::string_view kind, std::string_view wanted) {
        if (!isThere) throw Error("a transition names the unknown {} \"{}\"", kind, wanted);
    };
    if (states.empty()) throw Error("an animator controller needs a state");
    for (const AnimatorTransition& transition : transitions) {
        require(transition.from.empty() || FindState(transition.from), "state", transition.from);
        require(FindState(transition.to), "state", transition.to);
        for (const auto& condition : transition.when) {
            require(parameters.contains(condition.first), "parameter", condition.first);
        }
    }
}

} // namespace vorpel

/*
 * Describes the data of a state machine and checks that its parts fit together. States,
 * transitions and parameters refer to one another by name, and `FindState` resolves a state's name
 * for both `Validate` and the animator. Nothing about a running machine is kept here, so several
 * animators can share one controller.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/AssetFormat.h"
#include "engine/object/Class.h"

namespace vorpel {

void AnimatorState::Describe(Class<AnimatorState>& c) {
    c.Doc("A state of a controller, which plays one clip while the animator is in it.");
    c.Field<&AnimatorState::name>("name", Authored).Doc("The name that transitions and `Animator.Play` give it by.");
    c.Field<&AnimatorState::clip>("clip", Authored)
        .Doc("The clip it plays, from its beginning each time the state is entered.");
    // Multiplied with the animator's speed and the frame's time, so 0.5 here under an animator at
    // 2 plays the clip as authored.
    c.Field<&AnimatorState::speed>("speed", Authored)
        .Doc("How fast its clip plays, times the animator's `speed`; 1 at first.");
}

void AnimatorTransition::Describe(Class<AnimatorTransition>& c) {
    c.Doc("A way from one state to another, taken in the first frame in which all its conditions hold.");
    // Emptiness has a meaning of its own here, so a state with an empty name could not be singled
    // out as the one to leave.
    c.Field<&AnimatorTransition::from>("from", Authored).Doc("The state it leaves; empty for every state but `to`.");
    c.Field<&AnimatorTransition::to>("to", Authored).Doc("The state it enters.");
    c.Field<&AnimatorTransition::when>("when", Authored)
        .Doc("The values that parameters must have, such as `{\"attack\": 1}`; empty asks for none.");
    // Tested together with `when`: both must hold in the same frame.
    c.Field<&AnimatorTransition::exitTime>("exitTime", Authored)
        .Doc(
            "How many lengths of the state's clip must have played first, such as 1 for once through; none waits for "
            "nothing.");
    c.Field<&AnimatorTransition::duration>("duration", Authored)
        .Doc("The seconds over which the old pose fades into the new; the new state is current at once.");
}

void AnimatorController::Describe(Class<AnimatorController, Object>& c) {
    c.Doc(
        "The asset that an `Animator` runs: states, transitions between them, and integer parameters, in a .controller "
        "file.");
    c.Field<&AnimatorController::parameters>("parameters", Authored)
        .Doc("The integer parameters by name, with the values they start at, such as `{\"attack\": 0}`.");
    c.Field<&AnimatorController::states>("states", Authored)
        .Doc("Its states; the machine starts in the first, and there must be one.");
    // Where several are open in one frame, only the earliest in the list is taken, so the more
    // particular ones belong before the general.
    c.Field<&AnimatorController::transitions>("transitions", Authored)
        .Doc("Its transitions, tried in this order; each must name states and parameters that are there.");
    c.Property<&AnimatorController::Clips>("animationClips")
        .Doc("The clips of its states, each once, in the order of the states.");
}
VORPEL_REGISTER_ENGINE(AnimatorController);
VORPEL_ASSET_FORMAT(AssetFormat::Described(".controller", ClassOf<AnimatorController>));

std::vector<Ref<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const AnimatorState& state : states) {
        // States without a clip are skipped. States with the clips idle, run, idle give idle, run.
        if (state.clip && std::ranges::find(clips, state.clip) == clips.end()) clips.push_back(state.clip);
    }
    return clips;
}

// Null when no state has the name; of several with the same name, the first. The pointer leads
// into `states` and is good only until that list changes.
const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
    return found != states.end() ? &*found : nullptr;
}

// Throws at the first fault. Once it has passed, and while the lists stay as they are, a
// transition's target is always found and its conditions name declared parameters.
void AnimatorController::Validate() {
    const auto require = [&](bool isThere, std::string_view kind, std::string_view wanted) {
        if (!isThere) throw Error("a transition names the unknown {} \"{}\"", kind, wanted);
    };
    // The first state is where an animator starts, so an empty list leaves it nothing to run.
    if (states.empty()) throw Error("an animator controller needs a state");
    for (const AnimatorTransition& transition : transitions) {
        // Only `from` may be empty, as it then stands for every state but the target; `to` must
        // always be found.
        require(transition.from.empty() || FindState(transition.from), "state", transition.from);
        require(FindState(transition.to), "state", transition.to);
        for (const auto& condition : transition.when) {
            // With only "attack" declared, a condition on "atack" throws here, rather than in
            // `GetInteger` in the middle of a frame.
            require(parameters.contains(condition.first), "parameter", condition.first);
        }
    }
}

} // namespace vorpel

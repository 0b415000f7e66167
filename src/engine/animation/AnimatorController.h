#pragma once

#include <map>
#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/AuthoredReader.h"

namespace vorpel {

struct AnimatorState {
    static void Describe(Class<AnimatorState>& c);

    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
};

/// A way from one state to another. It is taken as soon as its conditions hold.
struct AnimatorTransition {
    static void Describe(Class<AnimatorTransition>& c);

    std::string from; ///< Empty for every state but `to`.
    std::string to;
    std::map<std::string, int> when; ///< The values that parameters must have.
    std::optional<float> exitTime;   ///< The lengths of the state's clip that must have been played.
    float duration = 0;              ///< Seconds over which the old pose fades. The new state is current at once.
};

/// The asset that an `Animator` runs: a state machine with integer parameters.
class AnimatorController final : public Object, public Validated {
public:
    static void Describe(Class<AnimatorController, Object>& c);

    /// Those of the states, each once.
    std::vector<Ref<AnimationClip>> Clips() const;

    /// Null when there is none of that name.
    const AnimatorState* FindState(std::string_view stateName) const;

    /// Throws when it has no state, or a transition names a state or parameter that is not there.
    void Validate() override;

    std::map<std::string, int, std::less<>> parameters; ///< With the values that they start at.
    std::vector<AnimatorState> states;                  ///< The machine starts in the first.
    std::vector<AnimatorTransition> transitions;        ///< Tried in this order.
};

} // namespace vorpel

#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"

namespace vorpel {

/// Runs a state machine that plays a clip in each state, and takes at most one transition a frame, at any speed.
///
/// Disabling the component holds the machine where it is. Deactivating the object sends it back to its first state,
/// with the parameters as they are, so that an effect from a pool plays again.
class Animator final : public ClipPlayer {
public:
    static void Describe(Class<Animator, ClipPlayer>& c);

    const Ref<AnimatorController>& Controller() const { return controller; }
    void SetController(Ref<AnimatorController> newController);

    /// These throw for a parameter that the controller lacks.
    int GetInteger(std::string_view parameter) const;
    void SetInteger(const std::string& parameter, int value);

    /// Empty without a controller.
    std::string_view CurrentState() const;

    /// Enters a state at once, from the beginning of its clip. Throws when there is none of that name.
    void Play(std::string_view stateName);

    void OnDisable() override;

    float speed = 1;

private:
    void Animate() override;
    void Enter(const AnimatorState& next, float fadeSeconds);
    bool IsOpen(const AnimatorTransition& transition) const;

    Ref<AnimatorController> controller;
    std::map<std::string, int, std::less<>> setParameters;
    std::optional<AnimatorState> state; ///< None until the first frame.
};

} // namespace vorpel

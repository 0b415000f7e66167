#pragma once

#include <array>

#include "engine/base/Log.h"
#include "engine/world/GameObject.h"
#include "engine/world/Sequence.h"
#include "engine/world/Time.h"

namespace vorpel {

class Gizmos;

/// The steps that come every frame.
enum class Step { FixedUpdate, Update, LateUpdate, Gui, Count };

/// A component that can be switched off, takes part in the frame, and hosts sequences.
class Behaviour : public Component {
public:
    static void Describe(Class<Behaviour, Component>& c);

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);

    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return isRunning; }
    bool HasWoken() const { return hasWoken; }

    /// Runs the first step at once. The sequence ends when this component is destroyed or its object deactivated. On an
    /// inactive object it is refused with an error line, and the handle is null.
    SequenceHandle StartSequence(Sequence sequence);
    SequenceHandle StartSequence(SequenceHandle unstarted);

    /// Takes a null handle too.
    static void StopSequence(const SequenceHandle& handle);
    void StopAllSequences();

    // The engine calls these. An exception ends only the step that threw it.

    /// Once, as soon as the object is active, enabled or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. Its object and the objects below it are still there.
    virtual void OnDestroy() {}
    /// After `OnDestroy`, and also for a component that never woke: the place to give back what it holds.
    virtual void GiveBack() {}

    // These reach every component that has woken, enabled or not.

    /// Of its own object or of any above it.
    virtual void OnTransformParentChanged() {}
    /// A child came, went or changed its place among the others.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // The authoring tool calls these, woken or not.

    /// After it has changed an authored field.
    virtual void OnValidate() {}
    virtual void OnDrawGizmos(Gizmos& /*gizmos*/) {}

    /// The steps that `T` overrides, a bit each. It costs nothing in the others.
    template <class T>
    static constexpr unsigned StepsOf() {
        using Inherited = void (Behaviour::*)();
        const bool skipsFixedUpdate = requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; };
        const bool skipsUpdate = requires { requires std::same_as<decltype(&T::Update), Inherited>; };
        const bool skipsLateUpdate = requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
        const bool skipsGui = requires { requires std::same_as<decltype(&T::OnGUI), Inherited>; };
        const auto bit = [](Step step, bool isSkipped) { return isSkipped ? 0 : 1u << static_cast<int>(step); };
        return bit(Step::FixedUpdate, skipsFixedUpdate) | bit(Step::Update, skipsUpdate) |
               bit(Step::LateUpdate, skipsLateUpdate) | bit(Step::Gui, skipsGui);
    }

protected:
    Behaviour() = default;

    void Dispose() final;

private:
    friend GameObject;
    friend class Steps;
    friend class World;

    /// Runs whichever of wake, enable and disable brings it in line with its object and its switch.
    void Reconcile();
    void RunDestroySteps();

    std::vector<SequenceHandle> sequences;
    std::array<int, static_cast<size_t>(Step::Count)> stepSlots{-1, -1, -1, -1};
    bool isEnabled = true;
    bool hasWoken = false;
    bool hasStarted = false;
    bool isRunning = false;
    bool hasEnded = false;
};

} // namespace vorpel

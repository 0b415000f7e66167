/*
 * Keeps a behaviour in line with its switch and its object, and holds the sequences it has
 * started. Every change, be it of the switch, of the object's activity or the end of the
 * component, comes down to `Reconcile`, which compares what should be with `isRunning` and runs
 * only the steps that are due.
 */
#include "engine/world/Behaviour.h"

#include "engine/world/Steps.h"
#include "engine/world/World.h"

namespace vorpel {

void Behaviour::Describe(Class<Behaviour, Component>& c) {
    c.Doc("A component that can be switched off, takes part in each frame's steps and runs sequences.");
    c.Property<&Behaviour::IsEnabled, &Behaviour::SetEnabled>("enabled", Authored | Scripted)
        .Doc(
            "Whether it takes part in the frame; switching it calls `OnEnable` or `OnDisable` at once on an active "
            "object.");
    c.Property<&Behaviour::IsActiveAndEnabled>("isActiveAndEnabled")
        .Doc(
            "True from its `OnEnable` to its `OnDisable`: enabled, on an object active in the hierarchy, and running.");
}
VORPEL_REGISTER_ENGINE(Behaviour);

void Behaviour::SetEnabled(bool enabled) {
    isEnabled = enabled;
    Reconcile();
}

SequenceHandle Behaviour::StartSequence(Sequence sequence) {
    return StartSequence(std::make_shared<Routine>(std::move(sequence)));
}

SequenceHandle Behaviour::StartSequence(SequenceHandle unstarted) {
    if (unstarted->HasStarted()) return unstarted;
    if (hasEnded || !gameObject().ActiveInHierarchy()) {
        Log::Error("A sequence of {} cannot start, because the object \"{}\" is inactive", Type().name, Name());
        unstarted->Stop();
        return nullptr;
    }
    // Dropping the ended ones only when the list has to grow keeps starting cheap.
    if (sequences.size() == sequences.capacity()) {
        std::erase_if(sequences, [](const SequenceHandle& each) { return !each->KeepWaiting(); });
    }
    // Listed before its first step runs, so that a step which stops all sequences reaches this one
    // too.
    sequences.push_back(unstarted);
    unstarted->Resume();
    return unstarted;
}

void Behaviour::StopSequence(const SequenceHandle& handle) {
    // The copy keeps the routine alive should stopping it clear the caller's handle.
    if (const SequenceHandle held = handle) held->Stop();
}

void Behaviour::StopAllSequences() {
    if (sequences.empty()) return;
    // The list is emptied first, so a sequence started meanwhile cannot upset the loop.
    for (const SequenceHandle& sequence : std::exchange(sequences, {})) sequence->Stop();
}

void Behaviour::Dispose() {
    RunDestroySteps();
    Component::Dispose();
}

void Behaviour::Reconcile() {
    const auto isLive = [this] {
        return !hasEnded && gameObject().ActiveInHierarchy() && (Type().runsInEditMode || World::IsPlaying());
    };
    if (!gameObject().ActiveInHierarchy()) StopAllSequences();
    if (!hasWoken && isLive()) {
        hasWoken = true;
        Guarded([this] { Awake(); });
    }

    // Asked afresh, because `Awake` may have switched things.
    const bool shouldRun = isEnabled && isLive();
    if (shouldRun == isRunning) return;
    // Set before the step runs: an `OnEnable` that disables its own component gets its `OnDisable`
    // through a nested call.
    isRunning = shouldRun;
    if (shouldRun) {
        Steps::Join(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Steps::Leave(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Behaviour::RunDestroySteps() {
    // The object's disposal comes here first and the component's own again; the second call does
    // nothing.
    if (std::exchange(hasEnded, true)) return;
    StopAllSequences();
    Reconcile();
    if (hasWoken) Guarded([this] { OnDestroy(); });
    Guarded([this] { GiveBack(); });
}

} // namespace vorpel

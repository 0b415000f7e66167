/*
 * Keeps one list per step of the behaviours that take it, and walks that list to call them. `Join`
 * parks a behaviour in `unstarted` until `RunStarts` lists it, or lists it directly if it has
 * started before. `stepSlots` holds its index in each list, so `Leave` blanks the entry without a
 * search, and `Run` closes the gaps before its next pass.
 */
#include "engine/world/Steps.h"

#include "engine/world/World.h"

namespace vorpel {
namespace {

constexpr size_t stepCount = KernelState::stepCount;
// Indexed by the value of `Step` and by the bit number in a type's `steps`, so all three must keep
// one order.
constexpr void (Behaviour::* stepMethods[stepCount])() = {&Behaviour::FixedUpdate, &Behaviour::Update,
                                                          &Behaviour::LateUpdate, &Behaviour::OnGUI};

KernelState::StepList& ListOf(size_t step) {
    return World::Kernel().steps[step];
}

} // namespace

void Steps::Join(Behaviour& behaviour) {
    if (behaviour.hasStarted) {
        Enlist(behaviour);
    } else {
        World::Kernel().unstarted.emplace_back(&behaviour);
    }
}

void Steps::Enlist(Behaviour& behaviour) {
    for (size_t step = 0; step < stepCount; ++step) {
        // Bits 1 and 2 set, for example, put it in the lists of `Update` and `LateUpdate`.
        if (!(behaviour.Type().steps & 1u << step)) continue;
        std::vector<Behaviour*>& list = ListOf(step).behaviours;
        behaviour.stepSlots[step] = static_cast<int>(list.size());
        list.push_back(&behaviour);
    }
}

void Steps::Leave(Behaviour& behaviour) {
    for (size_t step = 0; step < stepCount; ++step) {
        const int slot = std::exchange(behaviour.stepSlots[step], -1);
        if (slot < 0) continue;
        KernelState::StepList& list = ListOf(step);
        // Blanked, not erased, since `Run` may be walking this list by index.
        list.behaviours[slot] = nullptr;
        ++list.gaps;
    }
}

void Steps::RunStarts() {
    std::vector<Ref<Behaviour>>& unstarted = World::Kernel().unstarted;
    // The size is read afresh each time, so what joins during a `Start` is started in this pass
    // too.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Behaviour* behaviour = unstarted[i].Get();
        // `hasStarted` is set only on one that runs; it also skips a second entry of the same
        // behaviour.
        if (!behaviour || !behaviour->isRunning || std::exchange(behaviour->hasStarted, true)) continue;
        // Before `Start`, so that a `Leave` from within it finds the slots to blank.
        Enlist(*behaviour);
        Guarded([&] { behaviour->Start(); });
    }
    unstarted.clear();
}

void Steps::Run(Step which) {
    const auto step = static_cast<size_t>(which);
    KernelState::StepList& list = ListOf(step);
    if (std::exchange(list.gaps, 0) > 0) {
        std::erase(list.behaviours, nullptr);
        // [A, null, C] has become [A, C], so C's slot must go from 2 to 1.
        for (size_t i = 0; i < list.behaviours.size(); ++i) list.behaviours[i]->stepSlots[step] = static_cast<int>(i);
    }
    for (size_t i = 0, count = list.behaviours.size(); i < count; ++i) {
        if (Behaviour* behaviour = list.behaviours[i]) Guarded([&] { (behaviour->*stepMethods[step])(); });
    }
}

bool Steps::AnyoneTakes(Step step) {
    const KernelState::StepList& list = ListOf(static_cast<size_t>(step));
    return list.behaviours.size() > list.gaps;
}

} // namespace vorpel

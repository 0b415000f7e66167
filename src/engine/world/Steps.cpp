#include "engine/world/Steps.h"

namespace vorpel {
namespace {

constexpr size_t stepCount = static_cast<size_t>(Step::Count);
constexpr void (Behaviour::* stepMethods[stepCount])() = {&Behaviour::FixedUpdate, &Behaviour::Update,
                                                          &Behaviour::LateUpdate, &Behaviour::OnGUI};

/// One that leaves leaves a gap, which the next run closes.
struct StepList {
    std::vector<Behaviour*> behaviours;
    size_t gaps = 0;
};

Static<std::array<StepList, stepCount>> lists;
Static<std::vector<Ref<Behaviour>>> unstarted;

} // namespace

void Steps::Join(Behaviour& behaviour) {
    if (behaviour.hasStarted) {
        Enlist(behaviour);
    } else {
        unstarted->emplace_back(&behaviour);
    }
}

void Steps::Enlist(Behaviour& behaviour) {
    for (size_t step = 0; step < stepCount; ++step) {
        if (!(behaviour.Type().steps & 1u << step)) continue;
        behaviour.stepSlots[step] = static_cast<int>((*lists)[step].behaviours.size());
        (*lists)[step].behaviours.push_back(&behaviour);
    }
}

void Steps::Leave(Behaviour& behaviour) {
    for (size_t step = 0; step < stepCount; ++step) {
        const int slot = std::exchange(behaviour.stepSlots[step], -1);
        if (slot < 0) continue;
        (*lists)[step].behaviours[slot] = nullptr;
        ++(*lists)[step].gaps;
    }
}

void Steps::RunStarts() {
    for (size_t i = 0; i < unstarted->size(); ++i) {
        Behaviour* behaviour = (*unstarted)[i].Get();
        if (!behaviour || !behaviour->isRunning || std::exchange(behaviour->hasStarted, true)) continue;
        Enlist(*behaviour);
        Guarded([&] { behaviour->Start(); });
    }
    unstarted->clear();
}

void Steps::Run(Step which) {
    const auto step = static_cast<size_t>(which);
    StepList& list = (*lists)[step];
    if (std::exchange(list.gaps, 0) > 0) {
        std::erase(list.behaviours, nullptr);
        for (size_t i = 0; i < list.behaviours.size(); ++i) list.behaviours[i]->stepSlots[step] = static_cast<int>(i);
    }
    for (size_t i = 0, count = list.behaviours.size(); i < count; ++i) {
        if (Behaviour* behaviour = list.behaviours[i]) Guarded([&] { (behaviour->*stepMethods[step])(); });
    }
}

bool Steps::AnyoneTakes(Step step) {
    const StepList& list = (*lists)[static_cast<size_t>(step)];
    return list.behaviours.size() > list.gaps;
}

} // namespace vorpel

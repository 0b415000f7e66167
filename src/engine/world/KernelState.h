#pragma once

#include <array>
#include <optional>

#include "engine/world/Behaviour.h"
#include "engine/world/Layers.h"

namespace vorpel {

/// What the frame loop works on: the clocks, the scene's roots, the step lists, the waiting routines and the counts of
/// change. `Time`, `Scene`, `Steps`, `Routine`, `Transform`, `Layers` and `Application` reach it through
/// `World::Kernel()`. Each world begins with a clean one, which lasts through every soft restart. The world ends it in
/// the order that `World::~World` gives.
struct KernelState {
    static constexpr size_t stepCount = static_cast<size_t>(Step::Count);
    static constexpr size_t momentCount = 3;

    struct Clocks {
        double now = 0;
        double unscaled = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        int frameCount = 0;
    };

    /// The running components that override one step, in the order that they were enabled. One that leaves leaves a
    /// gap, which the next run closes.
    struct StepList {
        std::vector<Behaviour*> behaviours;
        size_t gaps = 0;
    };

    /// The suspended routines of one moment, in the order that they began to wait.
    struct Queue {
        std::vector<SequenceHandle> waiting;
        std::vector<SequenceHandle> visiting;
    };

    struct LayerNames {
        LayerNames() {
            names[Layers::standard] = "Default";
            names[Layers::ui] = "UI";
        }

        std::array<std::string, Layers::count> names;
    };

    Clocks clocks;
    std::vector<Transform*> roots;
    double replacedAt = 0; ///< Game time.
    std::array<StepList, stepCount> steps;
    std::vector<Ref<Behaviour>> unstarted;
    std::array<Queue, momentCount> queues;
    std::uint64_t moveCount = 0;
    std::uint64_t treeChangeCount = 0;
    std::vector<std::vector<Behaviour*>> spareBehaviourLists; ///< For the walks over the tree.
    LayerNames layers;
    std::optional<int> exitStatus;
};

} // namespace vorpel

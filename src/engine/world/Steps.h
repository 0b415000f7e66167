#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// The lists of the running components that override each step, in the order that they were enabled.
class Steps {
public:
    static void Join(Behaviour& behaviour);
    static void Leave(Behaviour& behaviour);

    static void RunStarts();

    /// Those that join on the way have their first turn in the next run.
    static void Run(Step step);

    static bool AnyoneTakes(Step step);

private:
    static void Enlist(Behaviour& behaviour);
};

} // namespace vorpel

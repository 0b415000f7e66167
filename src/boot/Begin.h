#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// The start-up component, which the first scene carries. Its start step leads from there to the running scripts, at
/// launch and after every soft restart.
class Begin final : public Behaviour {
public:
    static void Describe(Class<Begin, Behaviour>& c);

    /// What happens as the application loads: the first scene wakes, and the task queue is made.
    static void Launch();

    /// True once a start-up has ended before the launcher returned. The reason is in the log.
    static bool HasFailed();

    void Start() override;

private:
    void RunStages();
    static void Init();
};

} // namespace vorpel

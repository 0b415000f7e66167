#pragma once

#include <functional>

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Runs on the main thread the tasks that any thread posts. It outlives scene loads and soft restarts.
class UnityDispatcher final : public Behaviour {
public:
    using Task = std::function<void()>;

    /// Makes it unless it is there. Null outside play mode. Start-up calls this before the first start step.
    static UnityDispatcher* Instance();

    /// From any thread, also before the component exists. The task runs in the next update.
    static void PostTask(Task task);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace vorpel

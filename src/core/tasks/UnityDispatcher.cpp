#include "core/tasks/UnityDispatcher.h"

#include <mutex>

#include "engine/world/World.h"

namespace vorpel {
namespace {

/// The lock outlives every world, as a service's thread may post while one is ending.
std::mutex postTasksMutex;

class TaskQueue {
public:
    void Post(UnityDispatcher::Task task) {
        const std::scoped_lock lock(postTasksMutex);
        postTasks.push_back(std::move(task));
    }

    std::vector<UnityDispatcher::Task> TakeAll() {
        const std::scoped_lock lock(postTasksMutex);
        return std::exchange(postTasks, {});
    }

private:
    std::vector<UnityDispatcher::Task> postTasks;
};

/// Not a `Static`, which is reset without the lock; the dispatcher empties it as it goes.
TaskQueue queue;
Static<Ref<UnityDispatcher>> instance;

} // namespace

UnityDispatcher* UnityDispatcher::Instance() {
    if (!*instance && World::IsPlaying()) {
        instance = &GameObject::Create("UnityDispatcher").AddComponent<UnityDispatcher>();
    }
    return instance->Get();
}

void UnityDispatcher::PostTask(Task task) {
    queue.Post(std::move(task));
}

void UnityDispatcher::Awake() {
    gameObject().KeepAcrossScenes();
}

void UnityDispatcher::Update() {
    for (const Task& task : queue.TakeAll()) {
        try {
            task();
        } catch (const std::exception& failure) {
            // The dispatcher is the context of the line, since a task has no name of its own.
            Log::Error("{} on \"{}\": {}", Type().name, Name(), failure.what());
        }
    }
}

void UnityDispatcher::OnDestroy() {
    queue.TakeAll();
}

} // namespace vorpel

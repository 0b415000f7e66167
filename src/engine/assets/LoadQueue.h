#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/assets/LoadRequest.h"
#include "engine/world/World.h"

namespace vorpel {

/// Does the reading and decoding of asynchronous loads on worker threads, and ends the loads on the main thread.
class LoadQueue final : public System {
public:
    /// `work` must hold no `Ref`. The job's `get` throws what it threw.
    LoadJob Start(std::function<void()> work);

    /// What becomes of a load once nobody holds its handle.
    enum class Unheld { Finish, Drop };

    /// Runs `finish` at the beginning of the first frame in which `jobs` are all done.
    LoadHandle After(std::vector<LoadJob> jobs, std::function<Ref<Object>()> finish, Unheld unheld = Unheld::Finish);

    void Run(Stage stage) override;

private:
    struct Load {
        std::vector<LoadJob> jobs;
        std::function<Ref<Object>()> finish;
        LoadHandle request;
        Unheld unheld;
    };

    void Work(const std::stop_token& stop);

    std::vector<Load> loads;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::packaged_task<void()>> waiting;
    std::vector<std::jthread> workers; ///< Last, so that they end first.
};

} // namespace vorpel

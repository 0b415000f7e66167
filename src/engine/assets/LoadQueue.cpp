#include "engine/assets/LoadQueue.h"

#include <algorithm>

#include "engine/world/Clock.h"

namespace vorpel {
namespace {

constexpr size_t mostWorkers = 4;

/// Stepped frames have no deadline, and race ahead of any worker. Waiting makes such a run the same every time.
bool IsDone(const LoadJob& job) {
    if (World::Device<Clock>().IsStepped()) job.wait();
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

void LoadRequest::Describe(Class<LoadRequest, Wait>& c) {
    c.Doc(
        "A load under way, to wait for with `Engine.Yield`; it ends in a later frame, never inside the call that began "
        "it.");
    c.Field<&LoadRequest::isDone>("isDone", Readable)
        .Doc("True once the load has ended, whether it found what it was for or not.");
    c.Field<&LoadRequest::result>("result", Readable)
        .Doc("What was loaded once `isDone`; nil before, and when the load failed, whose reason is in the log.");
}
VORPEL_REGISTER_ENGINE(LoadRequest);

LoadJob LoadQueue::Start(std::function<void()> work) {
    if (workers.size() < mostWorkers) workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    const std::scoped_lock lock(mutex);
    wake.notify_one();
    return waiting.emplace_back(std::move(work)).get_future();
}

LoadHandle LoadQueue::After(std::vector<LoadJob> jobs, std::function<Ref<Object>()> finish, Unheld unheld) {
    loads.push_back({std::move(jobs), std::move(finish), std::make_shared<LoadRequest>(), unheld});
    return loads.back().request;
}

void LoadQueue::Run(Stage stage) {
    if (stage != Stage::Input || loads.empty()) return;
    const auto ready = std::stable_partition(loads.begin(), loads.end(), [](const Load& load) {
        return !std::all_of(load.jobs.begin(), load.jobs.end(), IsDone);
    });
    // They leave the list first, since finishing one may begin others.
    const std::vector<Load> ended(std::make_move_iterator(ready), std::make_move_iterator(loads.end()));
    loads.erase(ready, loads.end());
    for (const Load& load : ended) {
        if (load.unheld == Unheld::Drop && load.request.use_count() == 1) continue;
        Guarded([&] { load.request->result = load.finish(); });
        load.request->isDone = true;
    }
}

void LoadQueue::Work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex);
        wake.wait(lock, stop, [&] { return !waiting.empty(); });
        if (stop.stop_requested()) return;
        std::packaged_task<void()> task = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        task();
    }
}

} // namespace vorpel

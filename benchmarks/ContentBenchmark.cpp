/*
 * Measures a large download and the loading of many packages. The download comes from a host on a
 * thread of this same process, and its time is set against that of curl fetching the same address.
 * The packages are checked for scale: the cost of one among many is set against the cost of one
 * among few.
 */
#include <fstream>

#include <httplib.h>
#include <unistd.h>

#include "Benchmark.h"
#include "content/AssetBundleManager.h"
#include "content/ResumableTransfer.h"
#include "support/TestContent.h"
#include "support/TestWorld.h"

namespace vorpel {
namespace {

/// Serves a large resource without holding it.
class BulkHost {
public:
    explicit BulkHost(size_t size) {
        server.Get("/", [this, size](const httplib::Request&, httplib::Response& response) {
            // Called again until the whole size is sent, each time with what is left: 256 MB go
            // out as 256 writes of the same 1 MB piece.
            response.set_content_provider(size, "application/octet-stream", [this](size_t, size_t left, auto& sink) {
                return sink.write(piece.data(), std::min(left, piece.size()));
            });
        });
        // The system picks the port, so the address is known only after binding, which must come
        // before the thread starts to serve.
        url = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
    }

    // Lets `listen_after_bind` return; otherwise the thread's join would never end.
    ~BulkHost() { server.stop(); }

    std::string url;

private:
    const std::string piece = std::string(1 << 20, 'x');
    httplib::Server server;
    // Declared last so that it is destroyed, and thereby joined, first, while the server and the
    // piece that it uses still exist.
    std::jthread thread;
};

// The second number in statm is the resident size in pages: 1,000 pages of 4,096 bytes give
// 4,096,000.
double ResidentBytes() {
    std::ifstream status("/proc/self/statm");
    double total = 0;
    double resident = 0;
    status >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double CostPerPackage(int count) {
    TestWorld game;
    game.MakeWorld();
    SourceFiles files;
    for (int i = 0; i < count; ++i) files[fmt::format("p{}.txt", i)] = "text";
    InstallContent(files);

    const auto loadAndUnloadAll = [&] {
        int loaded = 0;
        for (int i = 0; i < count; ++i) {
            AssetBundleManager::instance().LoadAB(fmt::format("p{}.ab", i), [&](PackageRecord) { ++loaded; }, nullptr);
        }
        while (loaded < count) game.Frames();
        // This and the frame after it are part of the measured work, so the cost of a package
        // covers more than its loading.
        SingtonMng::Destroy();
        game.Frames();
    };
    return BestCost(loadAndUnloadAll) / count;
}

} // namespace

VORPEL_TIMED_BENCHMARK(Download) {
    constexpr size_t size = 256 << 20;
    const BulkHost host(size);
    const TempFolder folder;
    const Path target = folder / "file";

    const double memoryBefore = ResidentBytes();
    double memoryAtMost = 0;
    const double ours = BestCost([&] {
        Files::Remove(target);
        ResumableTransfer transfer;
        transfer.Measure(host.url, target);
        for (transfer.Start(host.url, target, {}); transfer.status == DownLoadStatus::DownLoading;) {
            memoryAtMost = std::max(memoryAtMost, ResidentBytes());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The loop above ends on any status but DownLoading, so a failure too must be caught here,
        // or it would pass for a fast run.
        if (Files::Size(target) != size) throw Error("the download has failed");
    });
    const double curl = BestCost([&] {
        Files::Remove(target);
        if (std::system(fmt::format("curl -sf -o '{}' {}", target.string(), host.url).c_str()))
            throw Error("curl has failed");
    });
    // Speed is the inverse of time, hence curl's seconds on top: 0.5 against 0.6 gives 0.83, which
    // meets the target.
    Report("Resumable download: speed over 256 MB", "curl", curl / ours, AtLeast(0.8));
    ReportFigure("Resumable download: memory taken", "the file's size", (memoryAtMost - memoryBefore) / size,
                 AtMost(0.1));
}

VORPEL_BENCHMARK(Packages) {
    Report("Loading 2,000 packages: cost of each", "that among 200", CostPerPackage(2000) / CostPerPackage(200),
           AtMost(1.5));
}

} // namespace vorpel

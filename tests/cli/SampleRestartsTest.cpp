#include <fstream>
#include <ranges>
#include <span>

#include <malloc.h>
#include <unistd.h>

#include "cli/SampleDriver.h"
#include "content/HexFileName.h"
#include "engine/device/Window.h"
#include "engine/io/Files.h"
#include "engine/render/gpu/GlesGpu.h"
#include "net/BrakNet.h"
#include "support/GameTest.h"
#include "support/LinkPeer.h"
#include "support/ScopedVariable.h"

namespace vorpel {
namespace {

/// What a leak would make grow, taken at the same point of each measured run.
struct Levels {
    size_t objects;
    GlNames glNames;
    size_t threads;
    size_t descriptors;
    double luaKilobytes;
    size_t heapKilobytes; ///< Allocated, and not yet freed.
    long residentKilobytes;
};

#ifdef VORPEL_SANITIZED
constexpr bool isHeapOurs = false; // The sanitizer's allocator holds on to what is freed, for a while.
#else
constexpr bool isHeapOurs = true;
#endif

size_t HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024;
}

long ResidentKilobytes() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// The sample game with a content host that has nothing new, one that has a newer edition but never finishes sending
/// it, and a chat server. It draws on a real GL context off-screen, where the GL objects are counted, or on the
/// stand-in GPU, where the driver's caches do not hide the memory of the engine.
class SampleRestarts : public GameTest, public testing::WithParamInterface<bool> {
protected:
    SampleRestarts() {
        if (IsDrawnWithGl()) window.emplace(Window::Settings{"Test", {90, 180}, true});
    }

    static bool IsDrawnWithGl() { return GetParam(); }

    void SetUp() override {
        GameTest::SetUp();
        for (const std::string part : {"scripts", "content", "resources"}) {
            std::filesystem::copy(
                sample / part, folder / "source" / part,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
        Pack();
        Set("content_version", "1.2.10");
        Write({{"content/news.txt", "A newer edition"}});
        Pack("next");
        upToDate.ServeFolder(folder / "app/update");
        for (const Path& file : Files::List(folder / "next/update")) {
            const std::string path = "/" + file.filename().string();
            if (path == manifestPath) {
                newer.Serve(path, Files::ReadText(file));
                continue;
            }
            newer.On(path, [content = Files::ReadText(file)](const HttpHost::Request&) {
                HttpHost::Response response = HttpHost::Response::From(0, content);
                response.cutAfter = content.size() / 2;
                response.stalls = true;
                return response;
            });
        }
    }

    void Configure(Settings& settings, Devices& devices) override {
        GameTest::Configure(settings, devices);
        if (!window) return;
        display->size = window->Size();
        devices.Set<Gpu>(std::make_shared<GlesGpu>());
    }

    /// Whether the newer host has been asked for a file of its edition since the last call.
    bool DeliversAFile() {
        return std::ranges::any_of(newer.TakeRequests(),
                                   [&](const auto& request) { return request.path != manifestPath; });
    }

    void RestartWith(const HttpHost& contentHost) {
        const ScopedVariable host(SampleDriver::contentHostVariable, contentHost.Url());
        driver.AskForASoftRestart();
        Frames();
        AwaitScripts();
    }

    /// Drops what the test itself keeps of each run.
    void ForgetTheRun() {
        log.Take(LogLevel::Info);
        trackingHost.TakeRequests();
        upToDate.TakeRequests();
    }

    Levels Measure() {
        Run("collectgarbage('collect')");
        return {ObjectStore::Count(),
                GlesGpu::LiveNames(),
                CountOwn("task"),
                CountOwn("fd"),
                Eval<double>("collectgarbage('count')"),
                HeapKilobytes(),
                ResidentKilobytes()};
    }

    const Path sample = VORPEL_SAMPLE;
    const std::string manifestPath = "/" + PackageFileName("appconfig");
    std::optional<Window> window;
    SampleDriver driver{*this};
    HttpHost upToDate;
    HttpHost newer;
    LinkServer chatServer;
    const ScopedVariable chatPort{SampleDriver::chatPortVariable, std::to_string(chatServer.Port())};
};

// Each run ends in one of four states, in turn: in the middle of a download, of a battle, with the chat's link up, and
// at rest on the title screen, where it is measured. A figure may vary from one measured run to the next, since
// answers from other threads arrive when they will, but a leak only ever adds: so the least value of the last third
// of the measured runs is held to that of the first third, 100 restarts earlier.
TEST_P(SampleRestarts, TwoHundredInAnyStateLeaveMemoryThreadsDescriptorsAndGlObjectsLevel) {
    enum class Moment { Downloading, Fighting, Chatting, Resting };
    constexpr int restarts = 200;
    constexpr int warmUp = 50;
    {
        const ScopedVariable host(SampleDriver::contentHostVariable, upToDate.Url());
        Launch();
        AwaitScripts();
    }
    const auto until = [this](const std::function<bool()>& isDone) { return FramesUntil(isDone, frameTime); };
    std::optional<LinkPeer> chat;
    std::vector<Levels> levels;
    for (int restart = 1; restart <= restarts; ++restart) {
        const auto moment = static_cast<Moment>(restart % 4);
        const std::weak_ptr<LuaState> former = LuaState::Current();
        RestartWith(moment == Moment::Downloading ? newer : upToDate);
        ASSERT_TRUE(former.expired()) << restart;
        if (chat) {
            chat->ReadToEnd(); // The restart has closed the link.
            chat.reset();
        }
        switch (moment) {
            case Moment::Downloading:
                ASSERT_TRUE(until([&] { return DeliversAFile(); })) << restart;
                Frames(2);
                break;
            case Moment::Fighting:
                ASSERT_TRUE(until([&] { return driver.ShowsTheMenu(); })) << restart;
                driver.OpenABattle();
                ASSERT_TRUE(until([&] { return driver.FightsABattle(); })) << restart;
                Advance(0.5);
                break;
            case Moment::Chatting:
                ASSERT_TRUE(until([&] { return driver.ShowsTheMenu(); })) << restart;
                driver.OpenTheChat();
                AwaitPeer([&] { return chatServer.HasCaller(); });
                chat.emplace(chatServer.Accept());
                chat->SendHello();
                chat->Send(SampleDriver::ChatLine("Keeper", "Welcome back"));
                AwaitPeer([] { return BrakNet::instance().Backlog() >= 2; });
                Frames(2);
                break;
            case Moment::Resting:
                ASSERT_TRUE(until([&] { return driver.ShowsTheMenu(); })) << restart;
                Frames(12); // Past the ten frames for which the renderer keeps spare pictures, as of a blur.
                ForgetTheRun();
                if (restart > warmUp) levels.push_back(Measure());
                break;
        }
    }

    const size_t third = levels.size() / 3;
    const auto least = [&](auto figure, size_t part) {
        const auto runs = std::span(levels).subspan(part * third, third);
        return static_cast<double>(std::ranges::min(runs | std::views::transform(figure)));
    };
    const auto growth = [&](auto figure) { return least(figure, 2) - least(figure, 0); };
    // A leak adds at every restart, so it shows between the first and the middle third and again between that and the
    // last. A cache that fills once, such as a buffer that a thread keeps for its next use, shows only once.
    const auto steadyGrowth = [&](auto figure) {
        return std::min(least(figure, 1) - least(figure, 0), least(figure, 2) - least(figure, 1));
    };
    EXPECT_EQ(growth(&Levels::objects), 0);
    for (const auto kind : {&GlNames::textures, &GlNames::buffers, &GlNames::vertexArrays, &GlNames::framebuffers,
                            &GlNames::renderbuffers, &GlNames::shaders, &GlNames::programs}) {
        EXPECT_EQ(growth([kind](const Levels& level) { return level.glNames.*kind; }), 0);
    }
    EXPECT_EQ(growth(&Levels::threads), 0);
    EXPECT_EQ(growth(&Levels::descriptors), 0);
    // A fresh Lua state holds some 370 KB; the same scripts leave it a few hundred bytes apart, and a run beside many
    // others once 1.3 KB. Each restart makes a new state, so what would leak is what native code hands every new one,
    // which comes again.
    EXPECT_LE(steadyGrowth(&Levels::luaKilobytes), 1) << "in all " << growth(&Levels::luaKilobytes);
    // The driver's shader caches fill and empty by tens of megabytes, so the memory is judged on the stand-in GPU.
    if (IsDrawnWithGl() || !isHeapOurs) return;
    // The allocator's and the containers' tables settle slowly: the heap grew by 70 KB from restart 50 to 150, and by
    // 13 KB from 300 to 800. A leaked screen, package or Lua state holds tens of kilobytes at least, every time, which
    // over the fifty restarts between two thirds is far more than the bound.
    EXPECT_LE(steadyGrowth(&Levels::heapKilobytes), 64) << "in all " << growth(&Levels::heapKilobytes);
    // Resident memory also counts code first run late, the compiler's code areas and the arenas of other threads,
    // which fill once, by up to 4 MB when many tests run beside this one. It is the coarse check: a Lua state left
    // behind at each restart would add 37 MB, so it too is judged by what comes again.
    EXPECT_LE(steadyGrowth(&Levels::residentKilobytes), 4096) << "in all " << growth(&Levels::residentKilobytes);
}

INSTANTIATE_TEST_SUITE_P(, SampleRestarts, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "OnGl" : "OnTheStandInGpu"; });

} // namespace
} // namespace vorpel

/*
 * Drives the HTTPBreakPointLoader component against a local host that can be made to misbehave.
 * Init asks for the size and looks at the temporary file, BeginLoad fetches what is missing, and
 * CheckFinish turns a complete temporary file into the target; failed transfers are retried up to
 * five times before err is called. Several tests call Init while the host is healthy and change
 * its handler before BeginLoad, so that the size is known and just the transfer suffers.
 */
#include <random>

#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/HttpHost.h"
#include "support/MemoryDisplay.h"

namespace vorpel {
namespace {

struct ResumableDownloads : EngineTest {
    using Request = HttpHost::Request;
    using Response = HttpHost::Response;

    void SetUp() override {
        EngineTest::SetUp();
        // The fixed seed gives the same bytes on each run, and their lack of pattern exposes
        // pieces joined at a wrong offset.
        std::ranges::generate(content, std::mt19937(1));
        host.Serve("/file", content);
        SetGlobal("url", host.Url("/file"));
        SetGlobal("to", folder / "new/file");
        Run(R"(heard, retries = '', {}
               d = Engine.GameObject('downloader'):AddComponent(HTTPBreakPointLoader)
               d.url, d.to = url, to
               d.suc = function() heard = heard .. 'suc' end
               d.err = function() heard = heard .. 'err' end
               d.progress = function(f) fraction = f end
               d.retryEvent = function(n, most) table.insert(retries, n .. '/' .. most) end)");
    }

    void TearDown() override {
        EngineTest::TearDown();
        EXPECT_THAT(log.Take(LogLevel::Error), testing::Each(testing::StartsWith("下载出错：")));
    }

    /// Runs the script and waits for the ending, after which the target must be absent or right.
    std::string Ending(const std::string& script) {
        // Clearing heard first lets one test collect several endings. The target is removed
        // afterwards for the same reason, while the temporary file is left alone.
        Run("heard = ''; " + script);
        EXPECT_TRUE(FramesUntil([&] { return Eval<bool>("heard ~= ''"); }, 0.25));
        const auto ending = Eval<std::string>("heard");
        EXPECT_TRUE(ending == "suc" ? folder.Read("new/file") == content : !Files::IsFile(folder / "new/file"));
        Files::Remove(folder / "new/file");
        return ending;
    }

    /// Leaves the transfer waiting, with 1000 bytes in the temporary file, and the host in good health.
    void Stall() {
        // Init comes before the stalling handler, to learn the full size from a healthy host. The
        // host is mended once the 1000 bytes are in, so the pending transfer hangs and the next
        // attempt can succeed.
        Run("d:Init()");
        host.On("/file", [&](auto&) { return Response{.body = content, .cutAfter = 1000, .stalls = true}; });
        Run("d:BeginLoad()");
        ASSERT_TRUE(FramesUntil([&] { return Eval<int>("d.curSize") == 1000; }));
        host.Serve("/file", content);
    }

    /// Without a length, and over and over.
    static Response Endless(Response response) {
        response.sendsLength = false;
        response.repeats = true;
        return response;
    }

    std::string content = std::string(100000, 0);
    HttpHost host;
};

TEST_F(ResumableDownloads, AsksOnlyForWhatItLacks) {
    folder.Write("new/file.tmp", content.substr(0, 1000));
    Run("d:Init()");
    EXPECT_TRUE(Eval<bool>("d.curSize == 1000 and d.totalSize == 100000 and not d:CheckFinish()"));
    // The second BeginLoad must not start a second transfer: the two requests are the one from
    // Init and the one for the range.
    EXPECT_EQ(Ending("d:BeginLoad(); d:BeginLoad()"), "suc");
    ASSERT_EQ(host.Requests().size(), 2);
    EXPECT_EQ(host.Requests()[1].headers["Range"], "bytes=1000-");
}

TEST_F(ResumableDownloads, PromotesOnlyATemporaryFileOfTheRightLength) {
    folder.Write("new/file.tmp", "short");
    // curSize is forced to the full size over a file of 5 bytes, so CheckFinish has to go by the
    // file. Further down, a file that is too long counts for nothing, and one of the exact length
    // is promoted without a transfer.
    EXPECT_FALSE(Lua().DoString("d:Init(); d.curSize = d.totalSize; return d:CheckFinish()").GetBool());
    folder.Write("new/file.tmp", content + "long");
    EXPECT_FALSE(Lua().DoString("d:Init(); return d.curSize > 0 or d:CheckFinish()").GetBool());
    folder.Write("new/file.tmp", content);
    EXPECT_TRUE(Lua().DoString("d:Init(); return d:CheckFinish()").GetBool());
    EXPECT_TRUE(folder.Read("new/file") == content);
}

TEST_F(ResumableDownloads, NeverJoinsWhatDoesNotBelongTogether) {
    // The loader first asks from byte 1000. The hosts that answer from 500 or from 1000000 are
    // right once asked from 0, so these end well; the one that starts at 7 never is. The longer
    // file has 100003 bytes where Init learned of 100000.
    const std::tuple<const char*, HttpHost::Handler, const char*> hosts[] = {
        {"ignores the range", [&](auto&) { return Response{.body = content}; }, "suc"},
        {"starts elsewhere", [&](auto& r) { return Response::From(r.RangeStart() / 2, content); }, "suc"},
        {"refuses ranges", [&](auto& r) { return Response::From(r.RangeStart() * 1000, content); }, "suc"},
        {"always starts late", [&](auto&) { return Response::From(7, content); }, "err"},
        {"has a longer file now", [&](auto& r) { return Response::From(r.RangeStart(), "new" + content); }, "err"},
        {"sends too much", [&](auto&) { return Response{.body = content + "more", .sendsLength = false}; }, "err"},
        {"never stops", [&](auto& r) { return Endless(Response::From(r.RangeStart(), content)); }, "err"},
        {"sends an error page", [&](auto&) { return Response{.status = 503, .body = content}; }, "err"},
    };
    for (const auto& [habit, handler, ending] : hosts) {
        SCOPED_TRACE(habit);
        folder.Write("new/file.tmp", content.substr(0, 1000));
        host.Serve("/file", content);
        Run("d:Init()");
        host.On("/file", handler);
        EXPECT_EQ(Ending("d:BeginLoad()"), ending);
    }
    // The last host's error page must not have been added to the 1000 bytes kept for a resume.
    EXPECT_EQ(Files::Size(folder / "new/file.tmp"), 1000);
}

TEST_F(ResumableDownloads, SurvivesConnectionsDroppedAtAnyByte) {
    // Each connection carries fewer than 30000 of the 100000 bytes, so a file needs at least four.
    // The generator lives in the handler and moves on with each request.
    host.On("/file", [this, random = std::mt19937(2)](const Request& request) mutable {
        Response response = Response::From(request.RangeStart(), content);
        response.cutAfter = random() % 30000;
        return response;
    });
    for (int files = 0; files < 5;) files += Ending("d:Init(); d:BeginLoad()") == "suc";
    EXPECT_THAT(log.Take(LogLevel::Error), IsEmpty());
}

TEST_F(ResumableDownloads, GoesOnAfterAStall) {
    Stall();
    EXPECT_EQ(Ending(""), "suc");
    log.ExpectError("下载出错：the host was silent for 2000 ms");
}

TEST_F(ResumableDownloads, RetriesFiveTimesASecondApartAndCanStartAgainFromItsCallback) {
    Run("d:Init()");
    host.On("/file", [](auto&) { return Response{.status = 0}; });
    Run("d:BeginLoad()");
    for (int retry = 1; retry <= 5; ++retry) {
        // retryEvent fires when an attempt fails, and the new request follows a second later: at
        // 0.95 s the host has still seen just Init's request and one for each attempt so far. The
        // last 0.05 s let the retry go out.
        ASSERT_TRUE(FramesUntil([&] { return Eval<int>("#retries") == retry; }));
        Advance(0.95);
        EXPECT_EQ(host.Requests().size(), 1 + retry);
        Advance(0.05);
    }
    HttpHost mirror;
    mirror.Serve("/file", content);
    SetGlobal("mirror", mirror.Url("/file"));
    EXPECT_EQ(Ending("d.err = function() d.url = mirror; d:BeginLoad() end"), "suc");
    EXPECT_EQ(Eval<std::string>("table.concat(retries, ' ')"), "1/5 2/5 3/5 4/5 5/5");
}

TEST_F(ResumableDownloads, WithoutASizeThereIsNoProgressAndNoSuccess) {
    // Init sees the missing address and leaves the size at -1; the right address is put back for
    // the part that follows.
    Run("d.url = url .. '.missing'; d:Init(); d.url = url");
    log.ExpectError("HTTP status 404");
    EXPECT_EQ(Eval<int>("d.totalSize"), -1);
    host.On("/file", [&](auto&) { return Response{.body = content, .sendsLength = false}; });
    EXPECT_EQ(Ending("d:Init(); d:BeginLoad()"), "err");
    EXPECT_EQ(Eval<float>("fraction"), 0);
}

TEST_F(ResumableDownloads, WritesNothingWhereTheSizeIsNotKnown) {
    host.On("/file", [&](auto&) { return Endless({.body = content}); });
    EXPECT_EQ(Ending("d:Init(); d:BeginLoad()"), "err");
    EXPECT_EQ(Eval<int>("d.totalSize"), -1);
    EXPECT_EQ(Files::Size(folder / "new/file.tmp").value_or(0), 0);
    EXPECT_THAT(log.Take(LogLevel::Error),
                testing::Each(HasSubstr("the size of " + host.Url("/file") + " is not known")));
}

TEST_F(ResumableDownloads, AHostThatTricklesIsTriedAgainFromWhereItGotTo) {
    using namespace std::chrono_literals;
    Run("d:Init(); d.minSpeed, d.speedWindow = 2000, 100");
    host.On("/file", [&](const Request& request) {
        Response response = Response::From(request.RangeStart(), content);
        // One byte every 20 ms is about 50 a second: too slow for the minSpeed set above, though
        // the host never falls silent for long.
        response.piece = 1;
        response.pause = 20ms;
        return response;
    });
    Run("d:BeginLoad()");
    ASSERT_TRUE(FramesUntil([&] { return Eval<int>("#retries") == 1; }));
    log.ExpectError("下载出错：the host sent");
    // Read before the host recovers, this is the offset that the retry must ask from.
    const auto trickled = static_cast<std::uint64_t>(Eval<int>("d.curSize"));
    EXPECT_GT(trickled, 0U);

    host.Serve("/file", content);
    EXPECT_EQ(Ending(""), "suc");
    EXPECT_EQ(host.Requests().back().RangeStart(), trickled);
}

TEST_F(ResumableDownloads, AStopIsRetriedOnceTheObjectIsActiveAgain) {
    Stall();
    display->Feed(KeyChanged{Key::F12, true});
    ASSERT_TRUE(FramesUntil([&] { return Eval<int>("#retries") == 1; }));
    // The fraction is 1000 / 100000. The three seconds below outlast the one-second wait before a
    // retry, so a count still at 2 shows that an inactive object sends nothing.
    EXPECT_FLOAT_EQ(Eval<float>("fraction"), 0.01f);
    Run("d.gameObject:SetActive(false)");
    Advance(3);
    EXPECT_EQ(host.Requests().size(), 2);
    EXPECT_EQ(Ending("d.gameObject:SetActive(true)"), "suc");
    EXPECT_THAT(log.Take(LogLevel::Error), IsEmpty());
}

TEST_F(ResumableDownloads, NeitherAnEarlyStopNorDestructionWaitsForTheHost) {
    Run("d:Init()");
    host.On("/file", [](auto&) { return Response::Silence(); });
    Run("d:BeginLoad(); d:OnDisable()");
    ASSERT_TRUE(FramesUntil([&] { return Eval<int>("#retries") == 1; }));
    // Real time is measured, since a destruction that waited for this host would get no answer to
    // end on.
    const auto start = std::chrono::steady_clock::now();
    Run("d:BeginLoad(); Engine.Destroy(d.gameObject)");
    Frames();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_THAT(log.Take(LogLevel::Error), IsEmpty());
}

} // namespace
} // namespace vorpel

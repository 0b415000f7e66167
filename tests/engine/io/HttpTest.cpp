#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/io/HttpRequest.h"
#include "engine/io/HttpStream.h"
#include "support/HttpHost.h"

namespace vorpel {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Response = HttpHost::Response;

struct Http : Test {
    void Answer(const std::string& path, const Response& response) {
        host.On(path, [response](auto&) { return response; });
    }

    HttpHost host;
};

TEST_F(Http, PostsAFormInOrder) {
    host.On("/echo", [](const auto& request) { return Response{.body = request.method + " " + request.body}; });
    HttpForm form;
    form.AddField("z", "a b&c");
    form.AddField("a", "中");
    EXPECT_EQ(AsText(HttpRequest(host.Url("/echo"), form).Body()), "POST z=a+b%26c&a=%e4%b8%ad");
    EXPECT_EQ(host.Requests()[0].headers["Content-Type"], "application/x-www-form-urlencoded");
}

TEST_F(Http, FollowsRedirectsOnlyToTheWeb) {
    host.Serve("/a%20b", "content");
    Answer("/moved", {.status = 302, .body = "see there", .headers = {{"Location", "/a%20b"}}});
    Answer("/local", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    EXPECT_EQ(AsText(HttpRequest::Get(host.Url("/a b"))), "content");
    EXPECT_EQ(AsText(HttpRequest::Get(host.Url("/moved"))), "content");
    EXPECT_EQ(HttpStream(host.Url("/moved"), {}).ResourceSize(), 7);
    EXPECT_THROW(HttpRequest::Get(host.Url("/local")), Error);
    EXPECT_THROW(HttpRequest::Get("file:///etc/passwd"), Error);
}

TEST_F(Http, FailsForEverythingShortOfAWholeGoodResponse) {
    Answer("/cut", {.body = "content", .cutAfter = 3});
    Answer("/huge", {.headers = {{"Content-Length", "99999999999"}}, .stalls = true});
    EXPECT_EQ(HttpRequest(host.Url("/missing")).ErrorText(), "HTTP status 404");
    EXPECT_EQ(HttpRequest(host.Url("/huge")).ErrorText(), "the response is too large");
    for (const auto& url : {host.Url("/cut"), HttpHost::DeadUrl(), std::string()})
        EXPECT_TRUE(HttpRequest(url).Failed());
}

TEST_F(Http, ARequestThatTricklesFailsOnceItsPatienceIsOver) {
    using namespace std::chrono_literals;
    Answer("/trickle", {.body = std::string(100000, 'a'), .piece = 1, .pause = 20ms});
    const auto start = std::chrono::steady_clock::now();
    const HttpRequest trickled(host.Url("/trickle"), {}, 1s);
    EXPECT_TRUE(trickled.Failed());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_F(Http, AStalledRequestHoldsUpNoOtherAndCanBeAbandoned) {
    Answer("/silent", Response::Silence());
    host.Serve("/a", "content");
    const HttpRequest stalled(host.Url("/silent"), {}, HttpRequest::endlessPatience);
    EXPECT_EQ(AsText(HttpRequest::Get(host.Url("/a"))), "content");
    EXPECT_FALSE(stalled.IsDone());
}

TEST_F(Http, StreamsARangeBeyondFourGigabytes) {
    Answer("/big",
           {.status = 206, .body = "abc", .headers = {{"Content-Range", "bytes 5000000000-5000000002/5000000003"}}});
    HttpStream stream(host.Url("/big"), {.from = 5000000000});
    EXPECT_EQ(host.Requests()[0].RangeStart(), 5000000000);
    EXPECT_EQ(stream.Offset(), 5000000000);
    EXPECT_EQ(stream.ResourceSize(), 5000000003);
    EXPECT_EQ(AsText(stream.Read(2)), "ab");
    EXPECT_EQ(AsText(stream.Read(2)), "c");
    EXPECT_THAT(stream.Read(2), IsEmpty());
}

TEST_F(Http, AStreamGivesUpOnSilenceOrWhenStopped) {
    Answer("/silent", Response::Silence());
    Answer("/stall", {.body = "content", .cutAfter = 0, .stalls = true});
    EXPECT_THROW(HttpStream(host.Url("/silent"), {.responseTimeout = 20ms}), Error);
    EXPECT_THROW(HttpStream(host.Url("/stall"), {.readTimeout = 20ms}).Read(1), Error);

    std::stop_source stop;
    HttpStream stream(host.Url("/stall"), {.readTimeout = 1h, .stop = stop.get_token()});
    const std::jthread stopper([&] { stop.request_stop(); });
    EXPECT_THROW(stream.Read(1), Error);
}

} // namespace
} // namespace vorpel

/*
 * Tests the report that is posted before login, against a local HTTP host. A report needs an
 * account, from a resource or from the script, and a list of hosts in ver.txt; it then goes out as
 * a signed form, and the outcome is logged some frames later. Tests take lines out of the log as
 * they go, so each check starts where the last one ended.
 */
#include <cstdlib>
#include <sstream>

#include "engine/io/Url.h"
#include "engine/world/PlayerPrefs.h"
#include "platform/TovrikUserCenter.h"
#include "support/EngineTest.h"
#include "support/HttpHost.h"
#include "support/TestAssets.h"

namespace vorpel {
namespace {

using testing::_;
using testing::Pair;

class PreLoginReport : public EngineTest {
protected:
    void InstallAccount() {
        InstallResources({{"TovrikUserCenterConfig.asset",
                           R"({"class": "TovrikUserCenter", "_appid": "1001", "_clientkey": "SECRET"})"}});
    }

    void WriteHosts(const std::string& hosts) {
        // The hosts are pasted in as raw JSON, so that a test can also write a broken list.
        folder.Write("app/streaming/ver.txt", R"({"logdata_url": )" + hosts + "}");
    }

    /// Runs frames until the log has a line of that level, and gives the lines.
    std::vector<std::string> NextLines(LogLevel level) {
        std::vector<std::string> lines;
        // Take removes what it returns, so the lines are kept at once for the caller.
        EXPECT_TRUE(FramesUntil([&] { return !(lines = log.Take(level)).empty(); }));
        return lines;
    }

    static TovrikUserCenter::Fields Decode(const std::string& form) {
        TovrikUserCenter::Fields fields;
        std::istringstream stream(form);
        // Splits before unescaping: the & and = inside a value are still escaped here and do not
        // count as separators.
        for (std::string name, value; std::getline(stream, name, '=') && std::getline(stream, value, '&');) {
            fields.emplace_back(name, Url::Unescape(value));
        }
        return fields;
    }

    /// By another program.
    std::string Md5Sum(const std::string& text) {
        const std::string file = folder.Write("signed", text);
        EXPECT_EQ(std::system(fmt::format("md5sum < {0} > {0}.md5", file).c_str()), 0);
        // The output of md5sum begins with the 32 hex digits, and the file name follows.
        return folder.Read("signed.md5").substr(0, 32);
    }

    HttpHost host;
};

TEST_F(PreLoginReport, ArrivesWithItsFieldsInOrderAndSigned) {
    InstallAccount();
    WriteHosts(fmt::format(R"(["{}", "{}"])", host.Url(), HttpHost::DeadUrl()));
    host.Serve("/api/stat/prelogin", "thanks");
    PlayerPrefs::SetString("_DeviceID", "phone");
    Run("TovrikUserCenter.TrackPreLogin('Begin', 7, 'a&b=c 信', '')");
    // Logged during the call itself. Taking it here leaves the host's answer as the next line.
    EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("post:Begin"));
    EXPECT_THAT(NextLines(LogLevel::Info), ElementsAre("Report:thanks"));

    const HttpHost::Request request = host.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    const auto fields = Decode(request.body);
    ASSERT_THAT(fields,
                ElementsAre(Pair("event_id", "Begin"), Pair("event_sn", "7"), Pair("event_info", "a&b=c 信"),
                            Pair("ext_info", ""), Pair("client_id", "base"), Pair("open_udid", "phone"),
                            Pair("os_type", "android"), Pair("os", HasSubstr("Linux")), Pair("device_info", _),
                            Pair("client_ver", "1.2.9"), Pair("timestamp", _), Pair("appid", "1001"), Pair("sig", _)));
    std::map<std::string, std::string> sent(fields.begin(), fields.end());
    EXPECT_NEAR(std::stod(sent["timestamp"]), std::time(nullptr), 120);
    // The signed text is the client key and then the plain values in the order of their field
    // names, from appid, client_id and client_ver to timestamp. The empty ext_info adds nothing.
    EXPECT_EQ(sent["sig"], Md5Sum("SECRET1001base1.2.9" + sent["device_info"] + "Begina&b=c 信7phone" + sent["os"] +
                                  "android" + sent["timestamp"]));
}

TEST_F(PreLoginReport, AScriptsOwnAccountAndAGivenTimestampAreKept) {
    Run("TovrikUserCenter.appid = '9'; TovrikUserCenter.clientkey = 'key'; TovrikUserCenter.TryInit()");
    TovrikUserCenter::Fields fields = {{"timestamp", "5"}, {"b", "2"}};
    TovrikUserCenter::AppendSig(fields);
    // Sorted by name, the values are 9 for appid, 2 for b and 5 for timestamp, which makes
    // "key925" behind the key.
    EXPECT_THAT(fields, ElementsAre(Pair("timestamp", "5"), _, Pair("appid", "9"), Pair("sig", Md5Sum("key925"))));
}

TEST_F(PreLoginReport, EachFailureIsOneErrorLine) {
    const auto report = [&] { Run("TovrikUserCenter.TrackPreLogin('Begin', 0, '', '')"); };
    report();
    log.ExpectError("TovrikUserCenterConfig");

    MakeWorld();
    InstallAccount();
    report();
    log.ExpectError("ver.txt");
    // An empty list, null, a plain string and broken JSON must each end in the error about
    // ver.txt.
    for (const char* hosts : {"[]", "null", "\"a\"", "["}) {
        WriteHosts(hosts);
        report();
        log.ExpectError("ver.txt");
    }
    // There is no "post:" line, so these reports stopped before the point where a post is logged.
    EXPECT_THAT(log.Take(LogLevel::Info), IsEmpty());

    WriteHosts(fmt::format(R"(["{}"])", host.Url()));
    report();
    // The host serves nothing at that path in this test, so the 404 answers end in a single error
    // line.
    EXPECT_THAT(NextLines(LogLevel::Error), ElementsAre("Report Error"));
    log.ExpectWarning("404", 3);
}

} // namespace
} // namespace vorpel

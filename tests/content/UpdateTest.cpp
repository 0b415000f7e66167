#include <csignal>
#include <random>
#include <set>

#include "content/HexFileName.h"
#include "engine/io/Files.h"
#include "support/GameTest.h"
#include "support/HttpHost.h"

namespace vorpel {
namespace {

constexpr auto updateScript = R"(
    local folder = AssetBundlePathDefine.downloadTmpPath

    local function install()
        assert(AppConfig.VerifyAssets(folder))
        assert(LuaHelper.CopyDirectory(folder, AssetBundlePathDefine.deCompressPath))
        LuaHelper.CheckDirectory(folder, true)
        LuaHelper.ReStart()
    end

    function Update(hosts)
        HTTPLoader.LoadAssetBundle(hosts, AssetBundleManager.GetHexABName('appconfig.ab'), function(package)
            local files = AppConfig.instance:Compare(package:LoadAsset('appconfig', AppConfig)).files
            package:Unload(true)
            local left = #files
            for _, file in ipairs(files) do
                HTTPLoader.DownloadTo(hosts, file, LuaHelper.PathCombine(folder, file), function()
                    left = left - 1
                    if left == 0 then install() end
                end, error)
            end
        end, error)
    end)";

struct Updating : GameTest {
    void WriteEdition(const std::string& edition) {
        Write({{"scripts/edition.lua", "return '" + edition + " script'"},
               {"content/news.txt", edition + " content"},
               {"content/unchanged.txt", "always"},
               {"scripts/update.lua", updateScript},
               {"scripts/launcher.lua", R"(require 'update'
                    Loader.LoadAsset('news', function(news) shown = require 'edition' .. ', ' .. news.text end))"}});
    }

    HttpHost host;
};

TEST_F(Updating, AScriptFetchesWhatHasChangedAndRestartsIntoIt) {
    WriteEdition("new");
    Set("content_version", "1.2.10");
    Pack("next");
    host.ServeFolder(folder / "next/update");
    WriteEdition("old");
    Set("content_version", "1.2.9");
    Boot();
    ASSERT_TRUE(FramesUntil([&] { return Eval<bool>("shown == 'old script, old content'"); }));

    SetGlobal("hosts", std::vector{host.Url()});
    Run("Update(hosts)");
    ASSERT_TRUE(FramesUntil([&] { return LuaState::Current() && Eval<bool>("shown == 'new script, new content'"); }));
    EXPECT_EQ(Eval<std::string>("AppConfig.instance.version"), "1.2.10");

    std::multiset<std::string> fetched;
    for (const auto& request : host.Requests()) fetched.insert(request.path.substr(1));
    EXPECT_THAT(fetched, testing::UnorderedElementsAre(PackageFileName("appconfig"), PackageFileName("appconfig"),
                                                       PackageFileName("news"), ScriptFileName("edition")));
}

TEST_F(Updating, ADownloadGoesOnAfterItsProcessWasKilled) {
    std::string content(300000, 0);
    std::ranges::generate(content, std::mt19937(3));
    host.On("/big", [content](const HttpHost::Request& request) {
        HttpHost::Response response = HttpHost::Response::From(request.RangeStart(), content);
        response.cutAfter = 123456;
        response.stalls = true;
        return response;
    });
    Write({{"scripts/launcher.lua", "local url = '" + host.Url("/big") + R"('
        local d = Engine.GameObject('downloader'):AddComponent(HTTPBreakPointLoader)
        d.url, d.to, d.suc = url, 'big', Engine.Application.Quit
        d:Init()
        local before = d.curSize
        d.progress = function()
            if before < 200000 and d.curSize >= before + 100000 then os.execute('kill -9 $PPID') end
        end
        d:BeginLoad())"}});
    Pack();

    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(Play().status, -SIGKILL);
        EXPECT_FALSE(Files::IsFile(folder / "big"));
        EXPECT_TRUE(content.starts_with(folder.Read("big.tmp")));
    }
    ASSERT_EQ(Play().status, 0);
    EXPECT_TRUE(folder.Read("big") == content);
}

} // namespace
} // namespace vorpel

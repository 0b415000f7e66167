#include "platform/TovrikUserCenter.h"

#include <algorithm>

#include "content/HTTPLoader.h"
#include "content/Loader.h"
#include "core/crypto/CryptographHelper.h"
#include "engine/assets/Resources.h"
#include "engine/base/Json.h"
#include "engine/base/Within.h"
#include "engine/device/SystemInfo.h"
#include "engine/world/Application.h"
#include "engine/world/DateTime.h"
#include "platform/bridge/NativeExtension.h"

namespace vorpel {
namespace {

bool HasField(const TovrikUserCenter::Fields& map, std::string_view name) {
    return std::ranges::any_of(map, [&](const auto& field) { return field.first == name; });
}

std::string TrackingHost() {
    const std::string path = Application::StreamingAssetsPath() + "/ver.txt";
    return Within(path, [&] {
        const std::optional<std::string> text = Loader::BlockLoadText(path);
        if (!text) throw Error("there is no such file");
        const auto hosts = Json::Parse(*text).Get<std::vector<std::string>>("logdata_url");
        if (hosts.empty()) throw Error("\"logdata_url\" is empty");
        return hosts.front();
    });
}

} // namespace

void TovrikUserCenter::Describe(Class<TovrikUserCenter, Object>& c) {
    c.Doc(
        "The account service's id and key, and the signed report that a client has started; as an asset, the build's "
        "two values.");
    c.Field<&TovrikUserCenter::_appid>("_appid", Authored | Scripted)
        .Doc("The asset's application id, which `TryInit` copies into `appid`; `vorpel pack` takes it from game.json.");
    c.Field<&TovrikUserCenter::_clientkey>("_clientkey", Authored | Scripted)
        .Doc("The asset's client key, which `TryInit` copies into `clientkey`; a secret, never logged.");
    c.Field<&TovrikUserCenter::appid>("appid").Doc(
        "The application id that requests to the account service carry; empty until `TryInit`.");
    c.Field<&TovrikUserCenter::clientkey>("clientkey")
        .Doc("The key that signs requests, first in the text whose MD5 is the \"sig\"; a secret, never logged.");
    c.Method<&TovrikUserCenter::TryInit>("TryInit").Doc(
        "Takes id and key from the resources' asset \"TovrikUserCenterConfig\" unless there is an id; without it, an "
        "error.");
    c.Method<&TovrikUserCenter::TrackPreLogin>("TrackPreLogin")
        .Doc(
            "ename, eid, einfo, ext",
            "Posts the signed event `ename` numbered `eid` to the first \"logdata_url\"; failures go only to the log.");
}
VORPEL_REGISTER(TovrikUserCenter);

void TovrikUserCenter::TryInit() {
    if (!appid->empty()) return;
    const Ref<TovrikUserCenter> config = Resources::Load<TovrikUserCenter>(configName);
    if (!config) throw Error("the resources have no {}; game.json makes it from \"account\"", configName);
    appid = config->_appid;
    clientkey = config->_clientkey;
}

void TovrikUserCenter::TrackPreLogin(const std::string& ename, int eid, const std::optional<std::string>& einfo,
                                     const std::optional<std::string>& ext) try {
    TryInit();
    const std::string host = TrackingHost();
    Fields map = {
        {"event_id", ename},
        {"event_sn", std::to_string(eid)},
        {"event_info", einfo.value_or("")},
        {"ext_info", ext.value_or("")},
        {"client_id", "base"},
        {"open_udid", NativeExtension::DeviceId()},
        {"os_type", "android"},
        {"os", SystemInfo::OperatingSystem()},
        {"device_info", SystemInfo::DeviceModel()},
        {"client_ver", Application::Version()},
    };
    AppendSig(map);

    HttpForm form;
    for (const auto& [name, value] : map) form.AddField(name, value);
    Log::Info("post:{}", ename);
    HTTPLoader::LoadString(
        std::vector{host}, "/api/stat/prelogin", form,
        [](const std::string& answer) { Log::Info("Report:{}", answer); }, [] { Log::Error("Report Error"); });
} catch (const std::exception& failure) {
    Log::Error("The pre-login report is not sent: {}", failure.what());
}

void TovrikUserCenter::AppendSig(Fields& map) {
    if (HasField(map, "appid") || HasField(map, "sig")) throw Error("The request has been signed already");
    if (!HasField(map, "timestamp")) map.emplace_back("timestamp", Timestamp());
    map.emplace_back("appid", *appid);

    Fields sorted = map;
    std::ranges::sort(sorted);
    std::string text = *clientkey;
    for (const auto& [name, value] : sorted) text += value;
    map.emplace_back("sig", CryptographHelper::Md5String(text));
}

std::string TovrikUserCenter::Timestamp() {
    return std::to_string(DateTime::Now().UnixTime());
}

} // namespace vorpel

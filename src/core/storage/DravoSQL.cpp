#include "core/storage/DravoSQL.h"

#include <map>

#include "core/crypto/CustomCryptograph.h"
#include "core/storage/QuickAcessUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/io/Files.h"
#include "engine/world/Application.h"

namespace vorpel {
namespace {

constexpr std::string_view version = "v1";
constexpr std::string_view pathMember = "__path";

Static<std::string> root;
Static<std::map<std::string, Json>> map;

const std::string& Password() {
    return Application::Key("table_store");
}

/// A save that was cut short, by a kill or a power loss, leaves its draft beside the table.
Json ReadTable(const std::string& path) {
    Files::RemoveDrafts(path);
    try {
        Json table = Json::Parse(CustomCryptograph::Decrypt(Files::ReadText(path), Password()));
        if (table.IsObject()) return table;
    } catch (const Error&) {
        // The next save replaces it.
    }
    return Json::Object();
}

} // namespace

const std::string& DravoSQL::rootPath() {
    if (root->empty()) {
        root = fmt::format("{}/dravo_sql/{}/", Application::PersistentDataPath(), version);
        QuickAcessUtils::CheckDirectory(*root, false);
    }
    return *root;
}

std::string DravoSQL::GetTablePath(std::string_view key) {
    return fmt::format("{}{}.dat", rootPath(), key);
}

Json& DravoSQL::GetTable(std::string_view key) {
    const std::string path = GetTablePath(key);
    Json& table = (*map)[path];
    if (table.IsNull()) {
        table = ReadTable(path);
        table.Set(pathMember, path);
    }
    return table;
}

void DravoSQL::SaveTable(const Json& table) {
    try {
        const auto path = table.Get<std::string>(pathMember);
        Files::RemoveDrafts(path);
        Files::Replace(path, CustomCryptograph::Encrypt(table.Write(), Password()));
    } catch (const Error& failure) {
        Log::Error("cannot save the table: {}", failure.what());
    }
}

} // namespace vorpel

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Static.h"
#include "engine/object/Object.h"

namespace vorpel {

/// Where content lives on the device.
class AssetBundlePathDefine {
public:
    static void Describe(Class<AssetBundlePathDefine>& c);

    static constexpr std::string_view platform = "android";
    static constexpr std::string_view outTmpPath = "VorpelOutput/AssetBundle/";
    static constexpr std::string_view luaOutTmpPath = "VorpelOutput/Lua/";

    /// Asks the device for its cache folder. Start-up sets it, since the native bridge lies above this layer.
    static inline Static<std::function<std::optional<std::string>()>> askCachePath;

    static std::string platformHexName();
    static std::string editorLuaExportPath();
    static std::string editorExportPath();

    /// The shipped content folder.
    static std::string projectExportPath();

    /// The persistent content folder, which updates go into.
    static std::string deCompressPath();

    static std::string downloadTmpPath();
    static std::optional<std::string> apkTempPath();

    /// The folders that are searched for a package, in order.
    static const std::vector<std::string>& loadedPath();
    static void SetLoadedPath(std::vector<std::string> folders);

    /// The files to try for a package: those that exist, and the one in the last folder whether or not it does.
    static std::vector<std::string> PlacesOf(std::string_view packageFileName);
};

} // namespace vorpel

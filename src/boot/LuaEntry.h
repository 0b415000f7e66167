#pragma once

#include "core/registry/SingtonMng.h"

namespace vorpel {

class LuaSvr;

/// Starts the scripts, serves them their modules, and closes their state when the registry is torn down.
class LuaEntry final : public Behaviour, public ISington {
public:
    static constexpr std::string_view scriptPackageFile = "macro.bytes";
    static constexpr std::string_view launcherModule = "launcher";

    static LuaEntry& instance() { return SingtonMng::GetMono<LuaEntry>(); }

    /// Makes the script host, and runs the script package and the launcher. A script's error is thrown.
    void BeginLua();

    /// The text of a module: of its downloaded file if the manifest vouches for that, else of the built-in one.
    std::optional<Bytes> LoaderDel(const std::string& module);

    /// Deciphers and decompresses a script file.
    static Bytes DealLuaBytes(Bytes bytes);

    void SingtonInit() override {}
    void OnDestroy() override { CloseHost(); }

    std::shared_ptr<LuaSvr> lua;
    std::vector<std::string> luaEncodePaths; ///< The folders that are searched for downloaded script files.

private:
    void CloseHost();
};

} // namespace vorpel

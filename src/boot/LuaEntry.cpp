/*
 * Runs the game's scripts and finds the code of the modules they ask for. BeginLua closes any
 * earlier host, makes a new one, installs LoaderDel as the module loader, and then runs the script
 * package and the launcher. Script data passes through Decipher, with one key for the package and
 * another for the modules. CloseHost undoes all this, on a new start and on destruction.
 */
#include "boot/LuaEntry.h"

#include "boot/BindCustom.h"
#include "content/AppConfig.h"
#include "content/AssetBundlePathDefine.h"
#include "content/DownloadedFiles.h"
#include "content/HexFileName.h"
#include "content/Loader.h"
#include "core/crypto/CustomCryptograph.h"
#include "core/crypto/LuaZipHelper.h"
#include "core/scripting/LuaSvr.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Within.h"
#include "engine/world/Application.h"

namespace vorpel {
namespace {

Bytes Decipher(Bytes bytes, std::string_view keyName) {
    // Decryption works in place on the function's own copy and has to come first, since the
    // compressed data lies inside the encrypted.
    CustomCryptograph::Decrypt(bytes, Application::Key(keyName));
    return LuaZipHelper::GetDecompressBytes(bytes);
}

Bytes ReadScriptPackage() {
    const std::string path = Path(Application::StreamingAssetsPath()) / LuaEntry::scriptPackageFile;
    Bytes bytes = Loader::BlockLoadBytes(path).value_or(Bytes());
    return Within(path, [&] { return Decipher(std::move(bytes), "script_package"); });
}

} // namespace

void LuaEntry::BeginLua() {
    CloseHost();
    luaEncodePaths = {AssetBundlePathDefine::deCompressPath()};
    lua = std::make_shared<LuaSvr>();
    lua->BlockInit(BindCustom::GetBindList());
    // Set before any script runs, so that the first module request finds it. It holds a plain
    // `this`, which is why CloseHost clears it.
    LuaState::loader = [this](const std::string& module) { return LoaderDel(module); };

    // A script may tear this entry down while it runs.
    const std::shared_ptr<LuaState> state = lua->luaState;
    // The package runs first and `RELEASE` is set next, so the launcher finds both in place.
    state->DoString(AsText(ReadScriptPackage()), "tmp");
    state->DoString("RELEASE = true");
    state->DoFile(std::string(launcherModule));
}

std::optional<Bytes> LuaEntry::LoaderDel(const std::string& module) {
    const std::string fileName = ScriptFileName(module);
    for (const std::string& folder : luaEncodePaths) {
        const Path path = Path(folder) / fileName;
        if (!Files::IsFile(path)) continue;
        Bytes bytes = Files::Read(path);
        // The check is made on the bytes as read, still enciphered, and the same bytes are then
        // run, so the file is not read a second time in between.
        if (DownloadedFiles::IsVouchedFor(path, DownloadedFiles::List::scripts, bytes)) {
            return Within(path.native(), [&] { return DealLuaBytes(std::move(bytes)); });
        }
        Log::Error("{}: the manifest does not list this file of the module {} with its size and MD5, so it is not run",
                   path.native(), module);
    }
    // Reached when no folder has an accepted file; a rejected download thus falls back to the
    // built-in module. An empty result means that there is neither.
    const Ref<TextAsset> builtIn = Resources::Load<TextAsset>(VorpelALG::EncodeHexString(module));
    if (!builtIn) return std::nullopt;
    return Within("the built-in module " + module, [&] { return DealLuaBytes(builtIn->GetBytes()); });
}

Bytes LuaEntry::DealLuaBytes(Bytes bytes) {
    return Decipher(std::move(bytes), "script_file");
}

void LuaEntry::CloseHost() {
    // Moving the pointer out first leaves `lua` null, so a second or nested call returns at once,
    // while `host` keeps the object alive to the end.
    const std::shared_ptr<LuaSvr> host = std::move(lua);
    if (!host) return;
    // Cleared before the teardown, so that no script code run by it can load modules through this
    // entry.
    LuaState::loader = nullptr;
    host->Destroy();
    host->luaState->Close();
}

} // namespace vorpel

/*
 * Takes the application from its first scene to running scripts. Launch opens that scene, and
 * Start runs the stages in order: finish a pending install, drop a bad update, load the manifest,
 * check its version, then hand StartScripts to the platform SDKs as a callback. A version mismatch
 * wipes the updates and restarts, which leads through Start again. Failures on the way are kept in
 * a flag that HasFailed reads.
 */
#include "boot/Begin.h"

#include "boot/DevelopmentTips.h"
#include "boot/LuaEntry.h"
#include "boot/LuaHelper.h"
#include "content/AppConfig.h"
#include "content/AssetBundlePathDefine.h"
#include "content/AtlasRelative.h"
#include "content/ContentInstall.h"
#include "content/HexFileName.h"
#include "content/Version.h"
#include "core/storage/QuickAcessUtils.h"
#include "core/tasks/UnityDispatcher.h"
#include "engine/assets/Scenes.h"
#include "engine/device/Screen.h"
#include "engine/io/Files.h"
#include "engine/world/Application.h"
#include "platform/TovrikUserCenter.h"
#include "platform/bridge/NativeExtension.h"
#include "platform/bridge/TovrikSDK.h"
#include "ui/controls/layout/NotchAdjust.h"
#include "ui/controls/layout/ScreenShape.h"
#include "ui/text/TText.h"

namespace vorpel {
namespace {

constexpr float referenceWidth = 900;
constexpr float referenceHeight = 1600;
constexpr float notchRatio = 2;

Static<bool> hasFailed;
Static<bool> hasJustWiped;

template <class Stages>
void NotingFailure(Stages stages) {
    try {
        stages();
    } catch (const std::exception&) {
        hasFailed = true;
        throw;
    }
}

/// Content that does not suit the application was left by an earlier version of it, and goes.
bool CheckVersion(const std::string& content) {
    if (Version(content).Suits(Version(Application::Version()))) {
        hasJustWiped = false;
        return true;
    }
    // Allows one wipe for a mismatch: the first finds false, wipes and restarts; a second in a row
    // finds true and throws, which prevents an endless loop of restarts. Content that suits resets
    // the flag.
    if (std::exchange(*hasJustWiped, true)) {
        throw Error(
            "The content's version {} does not suit the application's version {}, also after wiping the updates",
            content, Application::Version());
    }
    QuickAcessUtils::CheckDirectory(AssetBundlePathDefine::deCompressPath(), true);
    LuaHelper::ReStart();
    return false;
}

/// Downloaded content whose manifest cannot be trusted or read goes, and the game runs on what it shipped with.
void DropBadUpdate() {
    const std::string updates = AssetBundlePathDefine::deCompressPath();
    const Path manifest = Path(updates) / PackageFileName(*AppConfig::configAssetName);
    // Without a manifest there is no update to judge, and one that loads is kept.
    if (!Files::IsFile(manifest) || AppConfig::LoadFile(manifest)) return;
    Log::Error("{}: the update is dropped, and the game starts on the content that it shipped with", manifest.native());
    QuickAcessUtils::CheckDirectory(updates, true);
}

void ReportResolution() {
    const Vector2 size = Screen::Size();
    // The scale never falls below 1: 1800x3600 gives the smaller of 2 and 2.25 and is logged as
    // 900x1800, while 720x1280 stays as it is. The result is only logged.
    const float scale = std::max(1.0f, std::min(size.x / referenceWidth, size.y / referenceHeight));
    Log::Info("SetResoulution:({:.2f}, {:.2f})", size.x / scale, size.y / scale);
}

void StartScripts() {
    NotingFailure([] { LuaEntry::instance().BeginLua(); });
}

} // namespace

void Begin::Describe(Class<Begin, Behaviour>& c) {
    c.Doc(
        "The start-up component of the first scene: its start step runs start-up, at launch and after each soft "
        "restart.");
}

VORPEL_REGISTER(Begin);

void Begin::Launch() {
    AssetBundlePathDefine::askCachePath = [] { return NativeExtension::TryCall("GetCachePath").As<JavaText>(); };
    Scenes::OpenFirst();
    UnityDispatcher::Instance();
}

bool Begin::HasFailed() {
    return *hasFailed;
}

void Begin::Start() {
    NotingFailure([this] { RunStages(); });
}

void Begin::RunStages() {
    TovrikSDK::Instance().FullScreenRequest();
    gameObject().AddComponent<DevelopmentTips>();
    ContentInstall::Finish(AssetBundlePathDefine::deCompressPath());
    // Comes after Finish, so that it judges the completed install, and before AppConfig::Init, so
    // that a bad update is gone by then.
    DropBadUpdate();
    AtlasRelative::Init();
    AppConfig::Init();
    if (!*AppConfig::instance) {
        // Nothing is thrown here, so NotingFailure would not notice; the flag is set by hand.
        hasFailed = true;
        return;
    }
    // False means that a restart has been asked for; the remaining stages are left to the next
    // Start, and no failure is noted.
    if (!CheckVersion((*AppConfig::instance)->version)) return;
    ReportResolution();
    if (ScreenRatio() > notchRatio) NotchAdjust::isNotch = true;
    TovrikUserCenter::TrackPreLogin("Begin", 0, "", "");
    Init();
}

void Begin::Init() {
    *TText::getValueFunc = nullptr;
    NativeExtension::Instance().InitSDKS(&StartScripts);
}

} // namespace vorpel

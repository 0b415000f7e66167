/*
 * Decides which classes scripts can reach. GetBindList turns the fixed table of names into class
 * descriptions, and LuaEntry::BeginLua passes them to the script host before any script runs.
 * Registering a class is not enough to expose it: Begin is registered but not listed, so it is not
 * in the result, whereas LuaHelper is both.
 */
#include "boot/BindCustom.h"

#include "engine/base/Error.h"
#include "engine/object/ClassInfo.h"

namespace vorpel {
namespace {

// clang-format off
constexpr std::string_view scriptNames[] = {
    // Battles
    "AimLine", "AnimationB2M", "AnimationController", "BattleLoop", "CameraShake", "ColliderWrap", "DissolveAnim",
    "Effect", "EnemyDetect", "FlashB2M", "FlashNormal", "FresnelAnim", "Joystick", "LevelDataHolder", "MountHelper",
    "NavMeshAgentWrap", "SkillAreaChoose", "TestStick", "Vibration", "WeaponHolderSelect",

    // Special widgets
    "NationalMask", "SliderEffect", "TimeSlider", "TowerEnv", "EDDragHandler", "EDDragReceiver", "GuideImagePlayer",

    // Platform services
    "NativeExtensionBase", "NativeExtension", "LoginResultData", "TovrikSDK_Adjust", "TovrikSDK_AppLovinMAX",
    "TovrikSDK_AppLovinMax_VideoNative", "CryptographHelper", "CustomCryptograph", "TovrikSDK", "TovrikUserCenter",
    "HTTPLoader",
    "CrashReportAgent",
    "BuglyHelper", "TovrikSDK_Bugly", "TovrikSDK_Facebook", "TovrikSDK_Firebase", "TovrikSDK_LocalNotification",
    "TovrikSDK_LocalNotificationV2",

    // Screen adapters, scene visuals and reference tables
    "NotchAdjust", "NotchSafeArea", "NotchSafeAreaFullSize", "CameraShot", "EffectReference", "FollowGameObject",
    "LightMapCollect", "LODCtrl", "MapInputManager", "TRawImage", "MapRoadBezier", "MaterialSwitcher",
    "ReferGameObjects", "ReferHashMap", "ReferHashMapKeyValue", "ScreenMask", "SetRendererQueue", "TypewriterEffect",
    "UPanelGray", "UVAnimation", "VariedChildren",

    // Content, sound and the server link
    "AssetBundleManager", "AssetBundlePathDefine", "Loader", "WaitForEvent", "AudioManager", "PlaySound", "AppConfig",
    "AppConfigABDepends", "AppConfigABDependsItem", "AppConfigCompareResult", "LuaHelper", "LuaBreakPoint", "Mediator",
    "GUtility", "HTTPBreakPointLoader", "Packet", "BrakNet", "NetEventType",

    // The UI root and input
    "UIAutoPath", "UIAutoRoot", "DragHandler", "FaceToCamera", "GameObjectDragHandler", "GestureRecognizer",
    "InputBlockCD", "ModelClickHandler", "MouseEvent", "PointerHandler", "TGUICHittest", "UIChildTransformMgr",
    "UISliderInput",

    // UI animations
    "TrunkAnimation", "FrameAnimation", "TTweenAnimation", "AlphaAnimation", "AnimGroup", "BezierLineAnimation",
    "ColorAnimation", "FantasyLineAnimation", "ImageAnimation", "LineAnimation", "MatColorAnimation", "MatUVAnimation",
    "RotateAnimation", "RTLineAnimation", "ScaleAnimation", "ShaderAnimation", "ShakeAnimation", "SpriteAnimation",
    "TextAnimation", "UnityAnimation", "ValueAnimation",

    // Widgets
    "TTextStyleManager", "TabGroup", "TScroller", "TList", "TCircleList", "TListItem", "TListItemClickable",
    "TListItemSelectable", "TScrollEvent", "SliderComponent", "TButton", "TDropdown", "THoverButton", "TXImage",
    "TImage", "TSlider", "TSliderMask", "TSwipGraphic", "TText", "TToggle",

    // Utilities, rich text, tweens and skeletons
    "Bezier", "BezierGroup", "MyRandom", "VorpelALG", "ZXingQRCodeTool", "MediaPlayerLuaInterface", "GMPlugin",
    "LuaJson",
    // The tween library
    "Tween", "Ease",
    "RichText", "EmojiRichText", "EmojiDecoder", "SpineCtrl",
    // The skeleton runtime
    "SkeletonAsset", "Skeleton", "SkeletonState", "TrackEntry", "SkeletonGraphic",

    "Vorpel.LuaSvrGameObject", "Effect.MoveTrack", "Effect.MountType", "PointerHandler.OnLongClickEvent",
};
// clang-format on

} // namespace

// Builds a new vector on each call, and BeginLua calls it for every host that it makes. The
// pointers refer to the class descriptions and do not hand over ownership.
std::vector<const ClassInfo*> BindCustom::GetBindList() {
    std::vector<const ClassInfo*> classes;
    // The result follows the table from top to bottom, with one entry for each name. Nothing sorts
    // it or removes repeats, so a name that is listed twice would come out twice.
    for (const std::string_view name : scriptNames) {
        // The name is looked up exactly as it is written, dots included: "Effect.MoveTrack" is one
        // key, not a search for MoveTrack within Effect. Renaming a class therefore means changing
        // its entry here too.
        const ClassInfo* type = ClassInfo::Find(name);
        // One unknown name stops the whole start of the scripts instead of leaving a global
        // missing until some script needs it. The error passes through BeginLua to StartScripts,
        // which notes it for Begin::HasFailed.
        if (!type) throw Error("There is no script class {}", name);
        classes.push_back(type);
    }
    return classes;
}

} // namespace vorpel

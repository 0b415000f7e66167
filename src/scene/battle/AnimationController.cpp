#include "scene/battle/AnimationController.h"

#include "engine/world/Required.h"

namespace vorpel {

namespace {

constexpr const char* curStatus = "curStatus";
constexpr const char* nextStatus = "nextStatus";

} // namespace

void AnimationController::KeyVal::Describe(Class<KeyVal>& c) {
    c.Field<&KeyVal::name>("name", Authored | Scripted);
    c.Field<&KeyVal::val>("val", Authored | Scripted);
}

void AnimationController::Describe(Class<AnimationController, Behaviour>& c) {
    using Self = AnimationController;
    c.Method<&Self::EnableAnimation>("EnableAnimation");
    c.Method<&Self::DisableAnimation>("DisableAnimation");
    c.Method("Play", [](Self& self, const std::string& name, float speed) {
         return self.Play(name, speed);
     }).Defaults(1);
    c.Method<&Self::YieldPlay>("YieldPlay");
    c.Method<&Self::GetLength>("GetLength");
    c.Method<&Self::PlayNowState>("PlayNowState");
    c.Method<&Self::HasState>("HasState");
    c.Method<&Self::Pause>("Pause");
    c.Field<&Self::nameCodeList>("nameCodeList", Authored | Scripted);
    c.Field<&Self::animator>("animator", Authored | Scripted);
    c.Property<&Self::CurStatus, &Self::SetCurStatus>("curStatus");
    c.Property<&Self::NextStatus, &Self::SetNextStatus>("nextStatus");
}
VORPEL_REGISTER(AnimationController);

Animator& AnimationController::GetAnimator() const {
    return Required(*this, animator, "animator");
}

int AnimationController::CurStatus() const {
    return GetAnimator().GetInteger(curStatus);
}

void AnimationController::SetCurStatus(int code) {
    GetAnimator().SetInteger(curStatus, code);
}

int AnimationController::NextStatus() const {
    return GetAnimator().GetInteger(nextStatus);
}

void AnimationController::SetNextStatus(int code) {
    GetAnimator().SetInteger(nextStatus, code);
}

void AnimationController::EnableAnimation() {
    GetAnimator().SetEnabled(true);
}

void AnimationController::DisableAnimation() {
    GetAnimator().SetEnabled(false);
}

float AnimationController::Play(const std::string& clipName, float speed) {
    const auto code = nameCodeMap.find(clipName);
    if (code == nameCodeMap.end() || !HasState(clipName)) return 0;
    aniSpeedMap[clipName] = speed;
    SetNextStatus(code->second);
    nowState = clipName;
    return GetLength(clipName);
}

Sequence AnimationController::YieldPlay(std::string clipName) {
    const float length = Play(clipName);
    if (length > 0) co_await Seconds{length};
}

float AnimationController::GetLength(const std::string& clipName) const {
    const auto found = clipMap.find(clipName);
    return found != clipMap.end() && found->second ? found->second->Length() : 0;
}

void AnimationController::PlayNowState() {
    if (nowState) Play(*nowState);
}

void AnimationController::Pause(bool paused) {
    pause = paused;
    GetAnimator().speed = pause ? 0 : 1;
}

void AnimationController::Awake() {
    const auto add = [this](auto& map, const auto& key, const auto& value, const char* what) {
        if (map.emplace(key, value).second) return;
        throw Error("AnimationController on \"{}\" has the {} {} twice", Name(), what, key);
    };
    const Animator& machine = GetAnimator();
    const AnimatorController& controller = Required(machine, machine.Controller(), "controller");
    for (const Ref<AnimationClip>& clip : controller.Clips()) add(clipMap, clip->Name(), clip, "clip");
    for (const KeyVal& entry : nameCodeList) {
        add(nameCodeMap, entry.name, entry.val, "state");
        add(codeNameMap, entry.val, entry.name, "code");
    }
}

void AnimationController::Update() {
    if (!animator || !animator->Controller()) return; // Waking has reported it.
    const int next = NextStatus();
    if (CurStatus() == next) return;
    const auto wanted = codeNameMap.find(next);
    if (wanted == codeNameMap.end() || animator->CurrentState() != wanted->second) return;

    SetCurStatus(next);
    animator->speed = pause ? 0 : nowState ? aniSpeedMap[*nowState] : 1;
}

} // namespace vorpel

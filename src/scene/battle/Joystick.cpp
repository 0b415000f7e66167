#include "scene/battle/Joystick.h"

#include "engine/toolkit/controls/VirtualJoystick.h"
#include "engine/world/Required.h"

namespace vorpel {

namespace {

// The drag speed is measured over the last few offsets, in thousandths of the stick's reach.
constexpr std::size_t fewestOffsets = 3;
constexpr std::size_t mostOffsets = 4;
constexpr float dragSpeedScale = 1000;

} // namespace

void Joystick::Describe(Class<Joystick, Behaviour>& c) {
    c.Method<&Joystick::ClearSpeedCfg>("ClearSpeedCfg");
    c.Method<&Joystick::AddSpeedCfg>("AddSpeedCfg");
    c.Method<&Joystick::SetActive>("SetActive");
    c.Method<&Joystick::IsActive>("IsActive");
    c.Method<&Joystick::ChangeMode>("ChangeMode");
    c.Field<&Joystick::instance>("instance");
    c.Field<&Joystick::target>("target", Authored | Scripted);
    c.Field<&Joystick::speed>("speed", Authored | Scripted);
    c.Field<&Joystick::speedCfg>("speedCfg", Authored);
    c.Field<&Joystick::controlName>("controlName", Authored | Scripted);
    c.Field<&Joystick::enable>("enable", Authored | Scripted);
    c.Field<&Joystick::updateDelta>("updateDelta", Writable);
    c.Field<&Joystick::updateVisible>("updateVisible", Writable);
    c.Field<&Joystick::updateMoveSpeed>("updateMoveSpeed", Writable);
    c.Field<&Joystick::onTouchStart>("onTouchStart", Writable);
}
VORPEL_REGISTER(Joystick);

void Joystick::SetActive(bool active) {
    gameObject().SetActive(active);
    if (VirtualJoystick* control = VirtualJoystick::Find(controlName)) control->SetActivated(active);
}

bool Joystick::IsActive() const {
    const VirtualJoystick* control = VirtualJoystick::Find(controlName);
    return control && control->IsActivated();
}

void Joystick::ChangeMode(int newMode) {
    mode = newMode;
    Control().ChangeMode(mode);
}

VirtualJoystick& Joystick::Control() {
    if (!joystick) joystick = VirtualJoystick::Find(controlName);
    return Required(*this, joystick, fmt::format("control by its controlName \"{}\"", controlName));
}

void Joystick::Awake() {
    if (*instance) Log::Warn("joystick must only one");
    instance = this;
}

void Joystick::Start() {
    joystick = nullptr;
    VirtualJoystick& control = Control();
    control.onTouchStart = {this, [this](Vector2 position) { onTouchStart(position); }};
    control.onMoveStart = {this, &Joystick::OnMoveStart};
    control.onMove = {this, &Joystick::OnMove};
    control.onMoveEnd = {this, [this] { updateVisible(false); }};
    control.onVisibilitySet = {this, [this](bool visible) { updateVisible(visible); }};
}

void Joystick::OnMoveStart() {
    const Vector3 facing = Required(*this, target, "target").transform().Forward();
    lastOffset = {-facing.x, -facing.z};
    updateVisible(true);
}

void Joystick::OnMove(Vector2 offset) {
    if (deltaPosList.size() == mostOffsets) deltaPosList.erase(deltaPosList.begin());
    deltaPosList.push_back(offset);

    float rate = speed;
    if (deltaPosList.size() >= fewestOffsets) {
        const float dragSpeed = DragSpeed();
        if (dragSpeed == 0) return;
        rate = RateAt(dragSpeed);
        updateMoveSpeed(rate, dragSpeed);
    }
    if (!Coincide(offset, lastOffset)) TurnTowards(offset, rate);
}

float Joystick::DragSpeed() const {
    float sum = 0;
    for (std::size_t i = 1; i < deltaPosList.size(); ++i) sum += glm::distance(deltaPosList[i - 1], deltaPosList[i]);
    // By the offsets, not the gaps between them: the games' speed tables are tuned to that.
    return std::floor(sum / static_cast<float>(deltaPosList.size()) * dragSpeedScale);
}

float Joystick::RateAt(float dragSpeed) const {
    float rate = speed;
    for (const Vector2& entry : speedCfg) {
        if (!(dragSpeed > entry.x)) break;
        rate = entry.y;
    }
    return rate;
}

void Joystick::TurnTowards(Vector2 offset, float rate) {
    const Vector2 smoothed = Lerp(lastOffset, offset, rate * Time::Delta());
    if (enable && target) target->transform().SetForward({-smoothed.x, 0, -smoothed.y});
    updateDelta();
    lastOffset = smoothed;
}

} // namespace vorpel

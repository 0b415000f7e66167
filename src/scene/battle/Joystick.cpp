/*
 * Turns a unit after a virtual joystick, easing its heading towards the drag a little each frame.
 * `Start` hooks the handlers to the control; from then on a drag's start seeds `lastOffset` from
 * the unit's facing, and each move goes through `OnMove`, which measures the drag speed, picks a
 * rate and hands both the offset and the rate to `TurnTowards`. `lastOffset` carries the eased
 * heading from one frame to the next, and `deltaPosList` holds the recent offsets that the speed
 * is measured over. Scripts follow along through the callbacks.
 */
#include "scene/battle/Joystick.h"

#include "engine/toolkit/controls/VirtualJoystick.h"
#include "engine/world/Required.h"

namespace vorpel {

namespace {

// The drag speed is measured over the last few offsets, in thousandths of the stick's reach.
constexpr std::size_t fewestOffsets = 3;
// The oldest offset is dropped once this many are held, so the measured speed follows recent
// movement only.
constexpr std::size_t mostOffsets = 4;
constexpr float dragSpeedScale = 1000;

} // namespace

void Joystick::Describe(Class<Joystick, Behaviour>& c) {
    c.Doc(
        "The movement stick: follows the virtual joystick named `controlName` and turns `target` after it, the faster "
        "the quicker the drag.");
    c.Method<&Joystick::ClearSpeedCfg>("ClearSpeedCfg")
        .Doc("Empties the speed table, so that the unit turns at `speed` however fast the drag.");
    // The order matters because `RateAt` stops at the first entry that the drag speed does not
    // exceed; a high entry placed early would hide the lower ones after it.
    c.Method<&Joystick::AddSpeedCfg>("AddSpeedCfg")
        .Doc("dragSpeed, rate",
             "Above `dragSpeed` (thousandths of the stick's reach a frame) the unit turns at `rate`; add the entries "
             "by rising drag speed.");
    c.Method<&Joystick::SetActive>("SetActive")
        .Doc("active", "Switches its own object, and the stick named `controlName`, which takes no input while off.");
    c.Method<&Joystick::IsActive>("IsActive")
        .Doc("Whether the stick named `controlName` takes input; false when there is none of that name.");
    c.Method<&Joystick::ChangeMode>("ChangeMode")
        .Doc("newMode",
             "Sets the stick's mode: 0 and 1 stay in place (1 shown at a fixed place), 2 shows it where pressed while "
             "held, 3 hides it.");
    c.Field<&Joystick::instance>("instance").Doc("The stick that woke last; waking a second one logs a warning.");
    c.Field<&Joystick::target>("target", Authored | Scripted)
        .Doc(
            "The unit that the stick turns: its forward becomes the drag's offset with both signs turned, x to x and y "
            "to z.");
    c.Field<&Joystick::speed>("speed", Authored | Scripted)
        .Doc(
            "The turning rate where the speed table gives none: each frame turns `speed` times the frame's seconds of "
            "the way to the drag.");
    c.Field<&Joystick::speedCfg>("speedCfg", Authored)
        .Doc(
            "The speed table: x a drag speed, y the turning rate above it, by rising drag speed; scripts fill it with "
            "`AddSpeedCfg`.");
    c.Field<&Joystick::controlName>("controlName", Authored | Scripted)
        .Doc("The name of the virtual joystick's object to follow; `Joystick` unless set.");
    c.Field<&Joystick::enable>("enable", Authored | Scripted)
        .Doc("Whether `target` is turned; the callbacks are called either way.");
    c.Field<&Joystick::updateDelta>("updateDelta", Writable)
        .Doc("Called with no arguments after each step of turning, in the frames of a drag.");
    c.Field<&Joystick::updateVisible>("updateVisible", Writable)
        .Doc(
            "Called with true as a drag begins and false as it ends, and with the stick's visibility when that is "
            "set.");
    c.Field<&Joystick::updateMoveSpeed>("updateMoveSpeed", Writable)
        .Doc("Called with the turning rate and the drag speed in each frame of a drag, once three offsets are known.");
    c.Field<&Joystick::onTouchStart>("onTouchStart", Writable)
        .Doc("Called with the screen position, in pixels, where the stick is taken hold of.");
}
VORPEL_REGISTER(Joystick);

// Looks the stick up by name instead of using the cached one, so it also works before `Start`. If
// no stick has that name, only the object is switched.
void Joystick::SetActive(bool active) {
    gameObject().SetActive(active);
    if (VirtualJoystick* control = VirtualJoystick::Find(controlName)) control->SetActivated(active);
}

bool Joystick::IsActive() const {
    const VirtualJoystick* control = VirtualJoystick::Find(controlName);
    return control && control->IsActivated();
}

// Goes through `Control()`, so unlike `SetActive` it requires that the stick exists.
void Joystick::ChangeMode(int newMode) {
    mode = newMode;
    Control().ChangeMode(mode);
}

// The stick is cached at the first successful lookup, and a later change of `controlName` has no
// effect while that reference holds.
VirtualJoystick& Joystick::Control() {
    if (!joystick) joystick = VirtualJoystick::Find(controlName);
    return Required(*this, joystick, fmt::format("control by its controlName \"{}\"", controlName));
}

void Joystick::Awake() {
    if (*instance) Log::Warn("joystick must only one");
    instance = this;
}

void Joystick::Start() {
    // `ChangeMode` may have cached a stick before this point. Dropping it makes the handlers go to
    // the one that `controlName` names now.
    joystick = nullptr;
    VirtualJoystick& control = Control();
    control.onTouchStart = {this, [this](Vector2 position) { onTouchStart(position); }};
    control.onMoveStart = {this, &Joystick::OnMoveStart};
    control.onMove = {this, &Joystick::OnMove};
    control.onMoveEnd = {this, [this] { updateVisible(false); }};
    control.onVisibilitySet = {this, [this](bool visible) { updateVisible(visible); }};
}

// The inverse of the mapping in `TurnTowards`, so that the easing begins at the unit's present
// heading without a jump: a facing of (0, 0, 1) becomes the offset (0, -1), which maps back to (0,
// 0, 1). The target is required here even when `enable` is false.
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
        // The speed is floored, so a finger that is held almost still counts as 0. The frame then
        // ends without a callback or a turn.
        if (dragSpeed == 0) return;
        rate = RateAt(dragSpeed);
        updateMoveSpeed(rate, dragSpeed);
    }
    if (!Coincide(offset, lastOffset)) TurnTowards(offset, rate);
}

// The offsets (0, 0), (0.375, 0) and (0.75, 0) give 0.75 / 3 * 1000 = 250, where dividing by the
// two gaps would give 375. `OnMove` calls this with three offsets or more, so the divisor is not
// 0.
float Joystick::DragSpeed() const {
    float sum = 0;
    for (std::size_t i = 1; i < deltaPosList.size(); ++i) sum += glm::distance(deltaPosList[i - 1], deltaPosList[i]);
    // By the offsets, not the gaps between them: the games' speed tables are tuned to that.
    return std::floor(sum / static_cast<float>(deltaPosList.size()) * dragSpeedScale);
}

// With the entries (50, 5) and (100, 12), a drag speed of 80 gives 5 and one of 150 gives 12.
// Exactly 50 is not above the first entry and gives `speed`, as does an empty table.
float Joystick::RateAt(float dragSpeed) const {
    float rate = speed;
    for (const Vector2& entry : speedCfg) {
        if (!(dragSpeed > entry.x)) break;
        rate = entry.y;
    }
    return rate;
}

// Moves only part of the way each frame: at rate 10 and a frame of 0.02 seconds the share is 0.2,
// so from (0, -1) towards (1, 0) the result is (0.2, -0.8) and the forward (-0.2, 0, 0.8). The
// easing and `updateDelta` go on when `enable` is false or the target is gone.
void Joystick::TurnTowards(Vector2 offset, float rate) {
    const Vector2 smoothed = Lerp(lastOffset, offset, rate * Time::Delta());
    if (enable && target) target->transform().SetForward({-smoothed.x, 0, -smoothed.y});
    updateDelta();
    lastOffset = smoothed;
}

} // namespace vorpel

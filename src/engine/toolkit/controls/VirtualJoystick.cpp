/*
 * Turns one held mouse button or finger into a stick offset. A hold begins in Grab, called from
 * OnPointerDown or, for a dynamic stick, from the press that WatchForPress finds. Update then
 * polls that pointer each frame, passing its position to Follow until it is lifted, when Release
 * resets the stick. `holder` tells whether the stick is held, and `isMoving` whether that hold has
 * left the dead zone, which is what pairs onMoveStart with onMoveEnd.
 */
#include "engine/toolkit/controls/VirtualJoystick.h"

#include "engine/device/Input.h"
#include "engine/toolkit/base/ScreenPoints.h"
#include "engine/toolkit/canvas/CanvasSystem.h"
#include "engine/toolkit/canvas/EventSystem.h"
#include "engine/toolkit/canvas/Graphic.h"

namespace vorpel {

namespace {

constexpr Vector2 bottomPlace{0, -400};

/// Offsets below this are the rounding of the conversion from the screen, not a move.
constexpr float deadZone = 1e-3f;

// Holds plain pointers in waking order. Awake adds a stick and OnDestroy must remove it, or Find
// would read a destroyed one; a disabled stick can still be found.
Static<std::vector<VirtualJoystick*>> wokenJoysticks;

/// None once the pointer has been lifted.
std::optional<Vector2> HeldPosition(int pointerId) {
    if (pointerId == PointerEventData::mouseId && Input::GetMouseButton(Input::primaryButton))
        return Input::MousePosition();
    // A finger that is no longer listed counts as lifted, just as one whose touch is over.
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == pointerId && !touch.IsOver()) return touch.position;
    }
    return std::nullopt;
}

void ShowGraphics(const GameObject& object, bool visible) {
    for (Graphic* graphic : object.GetComponents<Graphic>()) graphic->SetEnabled(visible);
}

} // namespace

void VirtualJoystick::Describe(Class<VirtualJoystick, UIBehaviour>& c) {
    c.Doc("An on-screen stick: its rectangle is the base, and its offset runs from the middle, 0, to the rim, 1.");
    c.Method<&VirtualJoystick::Find>("Find").Doc(
        "name", "The last stick to wake whose object is called `name`; nil when there is none.");
    c.Field<&VirtualJoystick::thumb>("thumb", Authored | Scripted)
        .Doc("A child that follows the finger within the rim, and goes back to the middle on release.");
    c.Field<&VirtualJoystick::pointer>("pointer", Authored | Scripted)
        .Doc(
            "An object that is active while the stick moves and visible, its y axis turned along the offset; "
            "optional.");
    c.Field<&VirtualJoystick::area>("area", Authored | Scripted)
        .Doc("Where a dynamic stick may be taken hold of, outside any other UI; nil, anywhere on the screen.");
    c.Field<&VirtualJoystick::mode>("mode", Authored | Readable)
        .Doc("0 static, 1 bottom, 2 dynamic (the default), 3 hidden; scripts change it with `ChangeMode`.");
    c.Property<&VirtualJoystick::IsActivated, &VirtualJoystick::SetActivated>("activated")
        .Doc("While false it takes no input; clearing it lets go of the pointer that held it.");
    c.Property<&VirtualJoystick::IsVisible, &VirtualJoystick::SetVisible>("visible").Doc(
        "Enables or disables the graphics of base and thumb, which are also what stops pointers.");
    c.Method<&VirtualJoystick::ChangeMode>("ChangeMode")
        .Doc("newMode",
             "Dynamic (2) shows only while held, where the press landed; bottom (1) moves it to (0, -400); hidden (3) "
             "hides it.");
    c.Field<&VirtualJoystick::onTouchStart>("onTouchStart", Writable)
        .Doc("Called with the screen position, in pixels, of the press that took hold of the stick.");
    c.Field<&VirtualJoystick::onMoveStart>("onMoveStart", Writable)
        .Doc("Called with nothing at the first move of a hold beyond the dead zone.");
    c.Field<&VirtualJoystick::onMove>("onMove", Writable)
        .Doc("Called with the offset, a vector of length up to 1, in every frame from the first move to the release.");
    c.Field<&VirtualJoystick::onMoveEnd>("onMoveEnd", Writable)
        .Doc("Called with nothing when a hold that moved is released, or the stick is disabled or deactivated.");
}
VORPEL_REGISTER_TOOLKIT(VirtualJoystick);

VirtualJoystick* VirtualJoystick::Find(std::string_view name) {
    const auto isNamed = [&](const VirtualJoystick* control) { return control->Name() == name; };
    // Searching from the back makes the stick that woke last win when names repeat.
    const auto found = std::find_if(wokenJoysticks->rbegin(), wokenJoysticks->rend(), isNamed);
    return found != wokenJoysticks->rend() ? *found : nullptr;
}

void VirtualJoystick::SetActivated(bool activated) {
    isActivated = activated;
    // Without this, a pointer already held would go on moving the stick, since only Grab checks
    // `isActivated`.
    if (!isActivated) Release();
}

void VirtualJoystick::SetVisible(bool visible) {
    isVisible = visible;
    ShowGraphics(gameObject(), visible);
    if (thumb) ShowGraphics(thumb->gameObject(), visible);
    // Called on every set, even when the visibility does not change.
    onVisibilitySet(visible);
}

void VirtualJoystick::ChangeMode(int newMode) {
    mode = newMode;
    if (mode == hiddenMode) {
        SetVisible(false);
        if (pointer) pointer->SetActive(false);
    } else if (mode == bottomMode) {
        SetVisible(true);
        rectTransform().SetAnchoredPosition(bottomPlace);
    }
}

void VirtualJoystick::Awake() {
    wokenJoysticks->push_back(this);
    if (pointer) pointer->SetActive(false);
    ChangeMode(mode);
    // ChangeMode leaves the visibility alone for `dynamicMode`, so the stick is hidden here until
    // its first press.
    if (mode == dynamicMode) SetVisible(false);
}

void VirtualJoystick::OnDestroy() {
    std::erase(*wokenJoysticks, this);
}

void VirtualJoystick::OnPointerDown(PointerEventData& event) {
    Grab(event.pointerId, event.position);
}

void VirtualJoystick::Update() {
    // A press found here is followed in the same frame, because `holder` is tested again below.
    if (!holder && mode == dynamicMode) WatchForPress();
    if (!holder) return;
    if (const auto position = HeldPosition(*holder)) {
        Follow(*position);
    } else {
        Release();
    }
}

const Camera* VirtualJoystick::EventCamera() const {
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

void VirtualJoystick::WatchForPress() {
    const auto offer = [this](int pointerId, Vector2 point) {
        // A press that hits a graphic belongs to that UI. The idle dynamic stick has its own
        // graphics disabled, so it does not block the press meant for it.
        if (!EventSystem::Current().IsActiveAndEnabled() || CanvasSystem::Get().Raycast(point).graphic) return;
        if (!area || RectContainsScreenPoint(*area, point, EventCamera())) Grab(pointerId, point);
    };
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && touch.fingerId < Input::firstWheelFinger)
            offer(touch.fingerId, touch.position);
    }
    // The mouse is asked only when there are no touches, so one frame cannot offer both.
    if (Input::Touches().empty() && Input::GetMouseButtonDown(Input::primaryButton)) {
        offer(PointerEventData::mouseId, Input::MousePosition());
    }
}

void VirtualJoystick::Grab(int pointerId, Vector2 screenPoint) {
    // The first pointer keeps the stick; further presses are ignored until Release.
    if (holder || !isActivated) return;
    holder = pointerId;
    if (mode == dynamicMode) {
        if (const auto point = ScreenPointToLocalPoint(transform(), screenPoint, EventCamera())) {
            // Puts the middle of the base, not its pivot, under the press. With the middle at
            // (100, 100) from the pivot and a press at local (150, 130), the pivot moves to local
            // (50, 30), which brings the middle to the press.
            transform().SetPosition(transform().TransformPoint({*point - rectTransform().GetRect().Center(), 0}));
        }
        SetVisible(true);
    }
    onTouchStart(screenPoint);
}

void VirtualJoystick::Follow(Vector2 screenPoint) {
    const Rect base = rectTransform().GetRect();
    const float radius = std::min(base.width, base.height) / 2;
    const auto point = ScreenPointToLocalPoint(transform(), screenPoint, EventCamera());
    // A point that cannot be converted, or a base without size, skips this frame but keeps the
    // hold. The radius test also prevents a division by zero.
    if (!point || !(radius > 0)) return;

    const Vector2 reach = (*point - base.Center()) / radius;
    // Shortens only what lies beyond the rim. With a radius of 100, a finger 150 to the right
    // gives a reach of 1.5 and an offset of 1, while one 50 to the right keeps 0.5.
    const Vector2 offset = reach / std::max(glm::length(reach), 1.0f);
    // The dead zone matters only until the first move; after that even a return to the exact
    // middle is reported.
    if (!isMoving && glm::length(offset) < deadZone) return;
    if (thumb) thumb->SetLocalPosition({base.Center() + offset * radius, 0});
    if (pointer && isVisible) {
        // The angle turns the y axis onto the offset: up, (0, 1), gives 0 degrees and right, (1,
        // 0), gives -90.
        pointer->transform().SetLocalEulerAngles({0, 0, std::atan2(-offset.x, offset.y) * radiansToDegrees});
        pointer->SetActive(true);
    }

    if (holder && !std::exchange(isMoving, true)) onMoveStart();
    // onMoveStart may let go of the stick, for example with SetActivated(false), so `holder` is
    // checked again; otherwise onMove could come after onMoveEnd.
    if (holder) onMove(offset);
}

void VirtualJoystick::Release() {
    // Clearing `holder` first makes a second call do nothing, so disabling a stick that is not
    // held raises no events.
    if (!std::exchange(holder, std::nullopt)) return;
    const bool wasMoving = std::exchange(isMoving, false);
    if (thumb) thumb->SetLocalPosition({rectTransform().GetRect().Center(), 0});
    if (pointer) pointer->SetActive(false);
    if (mode == dynamicMode) SetVisible(false);
    // Called last, so a listener finds the stick already reset and free to be taken hold of again.
    if (wasMoving) onMoveEnd();
}

} // namespace vorpel

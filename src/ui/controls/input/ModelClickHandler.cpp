/*
 * Casts a ray from the camera through the pointer on the frame of a press, and reports the first
 * collider hit. Presses over the UI are dropped before a ray is cast, and touches that are not a
 * plain tap after it.
 */
#include "ui/controls/input/ModelClickHandler.h"

#include "engine/device/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/canvas/EventSystem.h"
#include "engine/world/Required.h"

namespace vorpel {

namespace {

constexpr float modelClickReach = 1000;

/// The mouse, or the first tap of a single finger.
bool IsPlainPress() {
    const auto touches = Input::Touches();
    // No touches means that the press came from a mouse. With touches, a second finger or the
    // second tap of a double tap is refused, though the primary button reports a press.
    if (touches.empty()) return true;
    return touches.size() == 1 && touches.front().phase == TouchPhase::Began && touches.front().tapCount == 1;
}

} // namespace

void ModelClickHandler::Describe(Class<ModelClickHandler, Behaviour>& c) {
    c.Doc("Sits on a camera and tells scripts which collider's object was pressed, unless the UI is in the way.");
    c.Field<&ModelClickHandler::onClick>("onClick", Writable)
        .Doc(
            "`onClick(object)` is called with the object of the first collider within 1000 units along the press's "
            "ray, for a mouse press or a single finger's first tap.");
}
VORPEL_REGISTER(ModelClickHandler);

void ModelClickHandler::Start() {
    // Looked up once, so the camera must already be on this object when `Start` runs.
    _camera = gameObject().GetComponent<Camera>();
}

void ModelClickHandler::Update() {
    if (!Input::GetMouseButtonDown(Input::primaryButton) || EventSystem::IsPointerOverGameObject()) return;
    const Ray ray = Required(*this, _camera, "Camera").ScreenPointToRay(Input::MousePosition());
    const auto hit = Physics::Raycast(ray, modelClickReach);
    if (hit && IsPlainPress()) onClick(&hit->collider->gameObject());
}

} // namespace vorpel

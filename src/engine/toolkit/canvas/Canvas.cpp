#include "engine/toolkit/canvas/Canvas.h"

#include "engine/device/Screen.h"
#include "engine/toolkit/canvas/CanvasScaler.h"
#include "engine/toolkit/canvas/CanvasSystem.h"

namespace vorpel {

void Describe(Class<RenderMode>& c) {
    c.Constant("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay);
    c.Constant("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera);
}
VORPEL_REGISTER_TOOLKIT(RenderMode);

void Canvas::Describe(Class<Canvas, UIBehaviour>& c) {
    c.RunsInEditMode();
    c.Field<&Canvas::renderMode>("renderMode", Authored);
    c.Field<&Canvas::worldCamera>("worldCamera", Authored);
    c.Property<&Canvas::GetRenderMode, &Canvas::SetRenderMode>("renderMode");
    c.Property<&Canvas::WorldCamera, &Canvas::SetWorldCamera>("worldCamera");
    c.Field<&Canvas::planeDistance>("planeDistance", Authored | Scripted);
    c.Property<&Canvas::SortingOrder, &Canvas::SetSortingOrder>("sortingOrder", Authored | Scripted);
    c.Property<&Canvas::OverridesSorting, &Canvas::SetOverrideSorting>("overrideSorting", Authored | Scripted);
    c.Property<&Canvas::ScaleFactor>("scaleFactor");
    c.Property<&Canvas::RootCanvas>("rootCanvas");
    c.Property<&Canvas::IsRootCanvas>("isRootCanvas");
    c.StaticMethod("ForceUpdateCanvases", [] { CanvasSystem::Get().UpdateNow(); });
}
VORPEL_REGISTER_TOOLKIT(Canvas);

Canvas::Canvas() : batch(std::make_unique<CanvasBatch>()) {}

Canvas::~Canvas() = default;

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (const Transform* place = &transform(); place; place = place->Parent()) {
        if (auto* canvas = place->gameObject().GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode = mode;
    Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    worldCamera = std::move(camera);
    Fit();
}

Camera* Canvas::EventCamera() {
    const Canvas& root = RootCanvas();
    return root.renderMode == RenderMode::ScreenSpaceCamera ? root.worldCamera.Get() : nullptr;
}

Vector2 Canvas::PixelSize() {
    const Camera* camera = EventCamera();
    return camera ? camera->PixelArea().Size() : Screen::Size();
}

float Canvas::ScaleFactor() {
    const auto* scaler = RootCanvas().gameObject().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() && !scaler->IsDying() ? scaler->ScaleFor(PixelSize()) : 1;
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder = order;
    CanvasSystem::Get().NoteTreeChange();
}

void Canvas::SetOverrideSorting(bool overrides) {
    overrideSorting = overrides;
    CanvasSystem::Get().NoteTreeChange();
}

void Canvas::Fit() {
    if (!IsActiveAndEnabled() || !IsRootCanvas()) return;
    const Vector2 pixels = PixelSize();
    const float scale = ScaleFactor();
    Vector3 centre(pixels / 2.0f, 0);
    Quaternion rotation;
    float unit = scale;
    if (const Camera* camera = EventCamera()) {
        centre = camera->transform().Position() + camera->transform().Forward() * planeDistance;
        rotation = camera->transform().Rotation();
        unit *= DivideOr(camera->HeightAt(planeDistance), pixels.y, 1);
    }
    if (!IsFinite(centre)) return;

    RectTransform& rect = rectTransform();
    const Vector3 parentScale = rect.Parent() ? rect.Parent()->LossyScale() : Vector3(1);
    rect.SetPivot(Vector2(0.5f));
    rect.SetRotation(rotation);
    rect.SetLocalScale(
        {DivideOr(unit, parentScale.x, 1), DivideOr(unit, parentScale.y, 1), DivideOr(unit, parentScale.z, 1)});
    rect.SetPosition(centre);
    rect.SetSize(pixels / scale);
    if (std::exchange(fittedScale, scale) == scale) return;
    for (Graphic* graphic : gameObject().GetComponentsInChildren<Graphic>()) graphic->OnCanvasScaleChanged();
}

void Canvas::OnEnable() {
    CanvasSystem::Get().Add(*this);
    Fit();
}

void Canvas::OnDisable() {
    CanvasSystem::Get().Remove(*this);
}

} // namespace vorpel

/*
 * Fits the root canvas of a tree to the screen or to its camera, and answers for the whole tree
 * which camera and scale hold. Nested canvases look these up through `RootCanvas`, and `Fit`
 * leaves them alone. An enabled canvas is registered with `CanvasSystem`, which refits it, gathers
 * its graphics into its batch and draws them. Changes of sorting have to be reported there,
 * because the gathered order is kept until the tree is known to have changed.
 */
#include "engine/toolkit/canvas/Canvas.h"

#include "engine/device/Screen.h"
#include "engine/toolkit/canvas/CanvasScaler.h"
#include "engine/toolkit/canvas/CanvasSystem.h"

namespace vorpel {

void Describe(Class<RenderMode>& c) {
    c.Doc("Where a root canvas draws: over everything in screen pixels, or before its camera among the scene.");
    c.Constant("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay)
        .Doc("Over everything else; its world is the screen, in pixels.");
    c.Constant("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera)
        .Doc("At `planeDistance` before `worldCamera`, among the scene; an overlay while it has no camera.");
}
VORPEL_REGISTER_TOOLKIT(RenderMode);

void Canvas::Describe(Class<Canvas, UIBehaviour>& c) {
    c.Doc(
        "Draws the graphics below it in the order of the tree and lets pointers hit them; the topmost one fills the "
        "screen.");
    c.RunsInEditMode();
    // `renderMode` and `worldCamera` are each bound twice: the authored field loads the plain
    // member, while the property reads the root's value and refits when set.
    c.Field<&Canvas::renderMode>("renderMode", Authored)
        .Doc("The mode the template gives; it counts only on the root canvas of a tree.");
    c.Field<&Canvas::worldCamera>("worldCamera", Authored)
        .Doc("The camera the template gives, which a root in camera mode draws before.");
    c.Property<&Canvas::GetRenderMode, &Canvas::SetRenderMode>("renderMode")
        .Doc("The root canvas's mode, which holds for the whole tree; setting it refits the canvas at once.");
    c.Property<&Canvas::WorldCamera, &Canvas::SetWorldCamera>("worldCamera")
        .Doc("The root canvas's camera, whatever the mode; setting it refits the canvas at once.");
    c.Field<&Canvas::planeDistance>("planeDistance", Authored | Scripted)
        .Doc("How far before its camera a root in camera mode stands, in world units; 100 by default.");
    c.Property<&Canvas::SortingOrder, &Canvas::SetSortingOrder>("sortingOrder", Authored | Scripted)
        .Doc("A higher order draws later; a nested canvas's counts only with `overrideSorting`.");
    c.Property<&Canvas::OverridesSorting, &Canvas::SetOverrideSorting>("overrideSorting", Authored | Scripted)
        .Doc("Lets a nested canvas draw by its own `sortingOrder` rather than in its parent's place.");
    c.Property<&Canvas::ScaleFactor>("scaleFactor")
        .Doc("Screen pixels to a unit of the canvas: 1, or what the root's enabled `CanvasScaler` gives.");
    c.Property<&Canvas::RootCanvas>("rootCanvas").Doc("The topmost canvas of this one's tree, which may be this one.");
    c.Property<&Canvas::IsRootCanvas>("isRootCanvas").Doc("True when no canvas stands above this one.");
    c.StaticMethod("ForceUpdateCanvases", [] {
         CanvasSystem::Get().UpdateNow();
     }).Doc("Lays out and rebuilds every dirty graphic now, rather than late in the frame, so that sizes read true.");
}
VORPEL_REGISTER_TOOLKIT(Canvas);

Canvas::Canvas() : batch(std::make_unique<CanvasBatch>()) {}

// Defined here, where `CanvasBatch` is a complete type, as the `unique_ptr` needs that to delete
// it.
Canvas::~Canvas() = default;

// Climbs to the top of the tree and keeps the last canvas found. It doesn't ask whether a canvas
// is enabled, so a disabled one at the top is still the root.
Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (const Transform* place = &transform(); place; place = place->Parent()) {
        if (auto* canvas = place->gameObject().GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

void Canvas::SetRenderMode(RenderMode mode) {
    // Stored first, since `Fit` reads the mode back through `EventCamera`.
    renderMode = mode;
    Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    worldCamera = std::move(camera);
    Fit();
}

// Camera mode without a camera gives null too, and so behaves as an overlay wherever this is
// asked.
Camera* Canvas::EventCamera() {
    const Canvas& root = RootCanvas();
    return root.renderMode == RenderMode::ScreenSpaceCamera ? root.worldCamera.Get() : nullptr;
}

// A camera counts with its own pixel area, which need not be the whole screen.
Vector2 Canvas::PixelSize() {
    const Camera* camera = EventCamera();
    return camera ? camera->PixelArea().Size() : Screen::Size();
}

float Canvas::ScaleFactor() {
    const auto* scaler = RootCanvas().gameObject().GetComponent<CanvasScaler>();
    // A scaler that is disabled or being destroyed counts as none.
    return scaler && scaler->IsEnabled() && !scaler->IsDying() ? scaler->ScaleFor(PixelSize()) : 1;
}

void Canvas::SetSortingOrder(int order) {
    // Without the notice the canvas would keep its old place in the sorted list.
    sortingOrder = order;
    CanvasSystem::Get().NoteTreeChange();
}

void Canvas::SetOverrideSorting(bool overrides) {
    overrideSorting = overrides;
    CanvasSystem::Get().NoteTreeChange();
}

// An overlay's world is measured in pixels: on 1500 by 3000 pixels at scale 2 the centre is (750,
// 1500), the size 750 by 1500 units and the world scale 2. Before a camera the rectangle takes the
// camera's rotation and shrinks to fill the view at `planeDistance`.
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
        // Turns pixels into world units: if the view is 10 units high over 2000 pixels, scale 2
        // gives 2 * 10 / 2000 = 0.01.
        unit *= DivideOr(camera->HeightAt(planeDistance), pixels.y, 1);
    }
    // A camera position or distance that isn't finite would otherwise spread through the transform
    // to everything below.
    if (!IsFinite(centre)) return;

    RectTransform& rect = rectTransform();
    const Vector3 parentScale = rect.Parent() ? rect.Parent()->LossyScale() : Vector3(1);
    // `centre` is the middle of the screen, so the pivot must be the middle of the rectangle.
    rect.SetPivot(Vector2(0.5f));
    rect.SetRotation(rotation);
    // The local scale is multiplied by the parent's, so dividing by that leaves `unit` as the
    // scale in the world.
    rect.SetLocalScale(
        {DivideOr(unit, parentScale.x, 1), DivideOr(unit, parentScale.y, 1), DivideOr(unit, parentScale.z, 1)});
    rect.SetPosition(centre);
    // The division is sound because `ScaleFor` gives only positive scales and the fallback is 1.
    rect.SetSize(pixels / scale);
    // Graphics hear only of a new scale, not of a new size. As `fittedScale` starts at 1, a first
    // fit at scale 1 tells nobody.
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

/*
 * Drives the canvases through the stages of a frame: pointer events, layout, then rebuilding
 * graphics and refreshing batches. `CollectMembers` walks the trees and fills `sorted` and the
 * batches' member lists, which drawing and hit testing share. Change counters tell whether that
 * walk or the refresh can be skipped, so a change that affects them must advance one. Canvases
 * draw from the front of `sorted` to its back, and pointers search it the other way.
 */
#include "engine/toolkit/canvas/CanvasSystem.h"

#include "engine/toolkit/base/ScreenPoints.h"
#include "engine/toolkit/canvas/CanvasGroup.h"
#include "engine/toolkit/canvas/EventSystem.h"
#include "engine/toolkit/canvas/Layout.h"
#include "engine/toolkit/canvas/PhysicsRaycaster.h"

namespace vorpel {
namespace {

/// One rebuild may dirty others, as when a font's texture grows. What is still dirty after these waits a frame.
constexpr int mostRebuildPasses = 8;

/// Overlays lie over every camera, and cameras over those of lower depth.
bool DrawsOver(const Camera* camera, const Camera* other) {
    // Nothing lies over an overlay, and neither of two cameras of equal depth lies over the other.
    return other && (!camera || camera->depth > other->depth);
}

bool TakesPointers(const Canvas& canvas, const Camera* camera) {
    return !camera || (camera->IsActiveAndEnabled() && camera->Sees(canvas.gameObject().Layer()));
}

Graphic* TopmostAt(const CanvasBatch& batch, Vector2 point, const Camera* camera) {
    // Backwards, because the member drawn last is on top.
    for (auto member = batch.members.rbegin(); member != batch.members.rend(); ++member) {
        Graphic& graphic = *member->graphic;
        if (graphic.raycastTarget && RectContainsScreenPoint(graphic.rectTransform(), point, camera) &&
            (!member->mask || member->mask->Shows(point, camera)) && graphic.Raycast(point, camera)) {
            return &graphic;
        }
    }
    return nullptr;
}

} // namespace

void CanvasSystem::Add(Canvas& canvas) {
    canvases.emplace_back(&canvas);
    NoteTreeChange();
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
    NoteTreeChange();
}

// Serves as a version for everything drawn. The counters must only grow, or two changes could
// cancel out in the sum.
std::uint64_t CanvasSystem::Stamp() const {
    return treeChanges + lookChanges + Transform::TreeChangeCount() + Transform::MoveCount();
}

void CanvasSystem::UpdateNow() {
    LayOut();
    RebuildGraphics();
}

CanvasSystem::Hit CanvasSystem::Raycast(Vector2 screenPoint) {
    // Batches hold plain pointers to graphics, so the lists must be brought up to date before they
    // are searched.
    CollectMembers();
    Hit hit;
    for (auto each = sorted.rbegin(); each != sorted.rend(); ++each) {
        Canvas& canvas = **each;
        Camera* camera = canvas.EventCamera();
        // The walk starts at the highest sorting order, so a later canvas can win only through its
        // camera: an overlay of order 1 still takes the hit from a camera's canvas of order 5.
        if (!TakesPointers(canvas, camera) || (hit.graphic && !DrawsOver(camera, hit.camera))) continue;
        if (Graphic* graphic = TopmostAt(canvas.Batch(), screenPoint, camera)) hit = {graphic, camera};
    }
    return hit;
}

void CanvasSystem::Run(Stage stage) {
    if (stage == Stage::Pointer) {
        if (!World::IsPlaying() || (canvases.empty() && !PhysicsRaycaster::IsAnyAiming())) return;
        // Fitted first, so that hits are tested against the present screen size.
        FitCanvases();
        EventSystem::Current().RaiseEvents();
    } else if (stage == Stage::Layout) {
        LayOut();
    } else if (stage == Stage::Rebuild) {
        RebuildGraphics();
        // Must follow the rebuild, since batches copy the meshes built there.
        RefreshBatches();
    }
}

void CanvasSystem::AddToCamera(const Camera& camera, DrawList& list) {
    for (const Ref<Canvas>& canvas : sorted) {
        if (!canvas || canvas->EventCamera() != &camera || !camera.Sees(canvas->gameObject().Layer())) continue;
        // The order is the canvas's own, but the distance is the root's, because only the root is
        // placed before the camera.
        const DrawOrder order{.sortingOrder = canvas->SortingOrder(), .distance = canvas->RootCanvas().planeDistance};
        canvas->Batch().AddTo(list, order, &camera);
    }
}

void CanvasSystem::AddToOverlay(DrawList& list) {
    for (const Ref<Canvas>& canvas : sorted) {
        if (!canvas || canvas->EventCamera()) continue;
        canvas->Batch().AddTo(list, {.sortingOrder = canvas->SortingOrder()}, nullptr);
    }
}

void CanvasSystem::FitCanvases() {
    // By index, since a change of size runs steps that may add or remove canvases.
    for (size_t i = 0; i < canvases.size(); ++i) Guarded([&] { canvases[i]->Fit(); });
}

void CanvasSystem::LayOut() {
    // Layout divides up the size of the canvases, so that has to be settled first.
    FitCanvases();
    Layout::RebuildMarked();
}

void CanvasSystem::RebuildGraphics() {
    // A rebuild may call `UpdateNow` and get back here; returning keeps the list from changing
    // under the loop below.
    if (!rebuilding.empty()) return;
    for (int pass = 0; pass < mostRebuildPasses && !dirtyGraphics.empty(); ++pass) {
        // Graphics dirtied during this pass gather in the other list and wait for the next one.
        rebuilding.swap(dirtyGraphics);
        for (const Ref<Graphic>& graphic : rebuilding) {
            if (graphic) graphic->Rebuild();
        }
        rebuilding.clear();
    }
}

void CanvasSystem::RefreshBatches() {
    // The new stamp is stored before the work, so a change made during the refresh is noticed the
    // next time.
    if (std::exchange(refreshedAt, Stamp()) == Stamp()) return;
    CollectMembers();
    for (const Ref<Canvas>& canvas : sorted) Guarded([&] { canvas->Batch().Refresh(); });
}

void CanvasSystem::CollectMembers() {
    // Moves and changes of look are left out, as they don't alter who belongs to which batch.
    const std::uint64_t now = treeChanges + Transform::TreeChangeCount();
    if (std::exchange(collectedAt, now) == now) return;
    sorted.clear();
    for (const Ref<Canvas>& canvas : canvases) {
        // Nested canvases are reached from their root, so those below a disabled root stay hidden.
        if (canvas->IsRootCanvas()) Collect(canvas->gameObject(), nullptr, {});
    }
}

CanvasBatch& CanvasSystem::BeginBatch(Canvas& canvas) {
    const auto drawsBefore = [](int order, const Ref<Canvas>& other) { return order < other->SortingOrder(); };
    // `upper_bound` puts equals behind one another: a second canvas of order 0 joins 0, 2 as 0, 0,
    // 2. A parent is thus drawn before a nested canvas of the same order.
    sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), canvas.SortingOrder(), drawsBefore), &canvas);
    canvas.Batch().members.clear();
    return canvas.Batch();
}

// Goes through parents before children, which gives the drawing order. `inherited` is passed by
// value, so alpha and mask reach the children but not the siblings.
void CanvasSystem::Collect(GameObject& object, CanvasBatch* batch, CanvasBatch::Member inherited) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->IsActiveAndEnabled()) return;
        if (!batch || canvas->OverridesSorting()) {
            batch = &BeginBatch(*canvas);
            // A canvas with its own order escapes the masks above it, yet keeps the alpha
            // inherited so far.
            inherited.mask = nullptr;
        }
    }
    // Groups and masks come in a loop of their own, so that they hold for a graphic on the same
    // object whatever the order of components.
    for (Component* component : object.Components()) {
        if (const auto* group = AsRunning<CanvasGroup>(*component)) inherited.alpha *= group->Alpha();
        // Links the mask to the one around it, or to null, and makes it the current one for
        // everything below.
        if (auto* mask = AsRunning<RectMask>(*component)) mask->outer = std::exchange(inherited.mask, mask);
    }
    for (Component* component : object.Components()) {
        inherited.graphic = AsRunning<Graphic>(*component);
        if (inherited.graphic) batch->members.push_back(inherited);
    }
    for (const Transform* child : object.transform().Children()) Collect(child->gameObject(), batch, inherited);
}

} // namespace vorpel

/*
 * Shows the scene from above in a panel and lets the pointer move objects or the view. Show claims
 * the panel's area, lets FollowPointer update selection, centre and zoom, aims an orthographic
 * camera to match, and draws its texture with grid, gizmos and handles on top. These marks are
 * placed by ToPanel, not by the camera. Both work from the same centre and halfHeight, which keeps
 * the marks aligned with the picture.
 */
#include "engine/authoring/SceneView.h"

#include <imgui.h>

#include "engine/authoring/Gui.h"
#include "engine/world/Gizmos.h"
#include "engine/world/Scene.h"

namespace vorpel {
namespace {

constexpr float overheadHeight = 500;
constexpr int overheadDepthBits = 24;
constexpr float zoomPerNotch = 0.85f;
constexpr float leastHalfHeight = 1;
constexpr float mostHalfHeight = 300;
constexpr float gridSpacing = 5;
constexpr int gridLinesEachWay = 40;
constexpr float handleMargin = 3;
constexpr Color groundColor{0.18f, 0.2f, 0.22f, 1};
constexpr Color gridColor{1, 1, 1, 0.06f};
constexpr Color gridAxisColor{1, 1, 1, 0.2f};

ImU32 Packed(const Color& color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

} // namespace

void SceneView::Show(std::span<const Handle> handles, Ref<GameObject>& selected) {
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const ImVec2 size = ImGui::GetContentRegionAvail();
    // The library refuses a button without size, and a height of zero would make PixelsPerUnit
    // zero, by which FollowPointer divides.
    if (size.x < 1 || size.y < 1) return;
    area = {corner.x, corner.y, size.x, size.y};
    // FollowPointer asks about the last item, so no other widget may come between this button and
    // that call.
    ImGui::InvisibleButton("scene", size);
    // Comes before AimCamera and the drawing, so that a pan or zoom reaches camera and marks
    // together.
    FollowPointer(handles, selected);
    AimCamera();

    ImDrawList& drawing = *ImGui::GetWindowDrawList();
    const ImVec2 farCorner(area.XMax(), area.YMax());
    drawing.PushClipRect(corner, farCorner, true);
    // The texture coordinates run from 1 down to 0 vertically, because the rendered picture starts
    // at its bottom row.
    drawing.AddImage(static_cast<Texture*>(camera->targetTexture.Get()), corner, farCorner, {0, 1}, {1, 0});
    DrawGrid();
    DrawGizmos();
    for (const Handle& handle : handles) DrawHandle(handle, handle.object == selected.Get());
    drawing.PopClipRect();
}

void SceneView::AimCamera() {
    if (!camera) {
        camera = &GameObject::Create("Scene View").AddComponent<Camera>();
        camera->orthographic = true;
        camera->backgroundColor = groundColor;
        camera->transform().SetEulerAngles({90, 0, 0});
    }
    // Made anew only when the panel changes size. The area may have fractions of a pixel and the
    // texture can't, so it is floored for the comparison.
    if (!camera->targetTexture || camera->targetTexture->Size() != glm::floor(area.Size())) {
        camera->targetTexture = Make<RenderTexture>(ToInt(area.width), ToInt(area.height), overheadDepthBits);
    }
    camera->orthographicSize = halfHeight;
    camera->transform().SetPosition(centre + axis::up * overheadHeight);
}

void SceneView::FollowPointer(std::span<const Handle> handles, Ref<GameObject>& selected) {
    const ImGuiIO& io = ImGui::GetIO();
    if (ImGui::IsItemHovered()) {
        // A notch up takes a half height of 40 to 34, a notch down to about 47. Powers make equal
        // turns in both directions cancel out, except at the limits.
        halfHeight = Clamp(halfHeight * std::pow(zoomPerNotch, io.MouseWheel), leastHalfHeight, mostHalfHeight);
    }
    if (ImGui::IsItemActivated()) {
        // What the press hits decides the whole drag: a handle moves its object, and empty ground
        // pans and leaves the selection alone.
        dragged = Pick(handles, selected.Get(), {io.MousePos.x, io.MousePos.y});
        if (dragged) selected = dragged;
        return;
    }
    // The pointer's y grows downwards while z grows up the panel. At 10 pixels per unit, a move of
    // 20 right and 10 down is a shift of (2, 0, -1).
    const Vector3 shift = Vector3(io.MouseDelta.x, 0, -io.MouseDelta.y) / PixelsPerUnit();
    if (!ImGui::IsItemActive() || shift == Vector3(0)) return;
    if (dragged) {
        dragged->transform().SetPosition(dragged->transform().Position() + shift);
    } else {
        // The view moves against the pointer, so the ground appears to stick to it.
        centre -= shift;
    }
}

// Where handles overlap, the selected one wins, and else the one that is drawn on top.
GameObject* SceneView::Pick(std::span<const Handle> handles, const GameObject* preferred, Vector2 pointer) const {
    GameObject* picked = nullptr;
    for (const Handle& handle : handles) {
        const Vector2 place = ToPanel(handle.object->transform().Position());
        if (glm::distance(place, pointer) > handle.radius + handleMargin) continue;
        // Later handles replace earlier ones, as Show draws them in this order.
        picked = handle.object;
        if (picked == preferred) break;
    }
    return picked;
}

void SceneView::DrawGrid() const {
    // The grid is fixed to the world's origin and reaches 200 units each way, wherever the view
    // is.
    constexpr float reach = gridLinesEachWay * gridSpacing;
    for (int line = -gridLinesEachWay; line <= gridLinesEachWay; ++line) {
        const float offset = static_cast<float>(line) * gridSpacing;
        const Color& color = line == 0 ? gridAxisColor : gridColor;
        DrawLine({offset, 0, -reach}, {offset, 0, reach}, color);
        DrawLine({-reach, 0, offset}, {reach, 0, offset}, color);
    }
}

void SceneView::DrawGizmos() const {
    for (Behaviour* behaviour : Scene::FindAll<Behaviour>()) {
        Gizmos gizmos;
        // If a behaviour throws, the lines it had already added are still drawn, and the next
        // behaviour gets its turn.
        Guarded([&] { behaviour->OnDrawGizmos(gizmos); });
        for (const Gizmos::Line& line : gizmos.lines) DrawLine(line.from, line.to, line.color);
    }
}

void SceneView::DrawHandle(const Handle& handle, bool isSelected) const {
    ImDrawList& drawing = *ImGui::GetWindowDrawList();
    const Vector2 place = ToPanel(handle.object->transform().Position());
    drawing.AddCircleFilled({place.x, place.y}, handle.radius, Packed(handle.color));
    if (!isSelected) return;
    const float ring = handle.radius + handleMargin;
    drawing.AddCircle({place.x, place.y}, ring, IM_COL32_WHITE);
    drawing.AddText({place.x + ring, place.y + ring}, IM_COL32_WHITE, Gui::Shown(handle.object->Name()));
}

void SceneView::DrawLine(const Vector3& from, const Vector3& to, const Color& color) const {
    const Vector2 start = ToPanel(from);
    const Vector2 end = ToPanel(to);
    ImGui::GetWindowDrawList()->AddLine({start.x, start.y}, {end.x, end.y}, Packed(color));
}

// Ignores height. With the centre at the origin and 10 pixels per unit, (3, 0, 2) lies 30 pixels
// right of the panel's middle and 20 above it.
Vector2 SceneView::ToPanel(const Vector3& point) const {
    return area.Center() + Vector2(point.x - centre.x, centre.z - point.z) * PixelsPerUnit();
}

} // namespace vorpel

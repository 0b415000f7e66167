#pragma once

#include <span>

#include "engine/render/Camera.h"

namespace vorpel {

/// The scene from above, with the components' gizmos over it. Dragging a handle moves its object over the ground,
/// dragging anything else pans, and the wheel zooms.
class SceneView {
public:
    /// A mark by which an object can be picked and moved.
    struct Handle {
        GameObject* object;
        Color color;
        float radius; ///< In pixels.
    };

    /// Fills the rest of the current GUI panel.
    void Show(std::span<const Handle> handles, Ref<GameObject>& selected);

private:
    void AimCamera();
    void FollowPointer(std::span<const Handle> handles, Ref<GameObject>& selected);
    GameObject* Pick(std::span<const Handle> handles, const GameObject* preferred, Vector2 pointer) const;
    void DrawGrid() const;
    void DrawGizmos() const;
    void DrawHandle(const Handle& handle, bool isSelected) const;
    void DrawLine(const Vector3& from, const Vector3& to, const Color& color) const;

    float PixelsPerUnit() const { return area.height / (2 * halfHeight); }
    Vector2 ToPanel(const Vector3& point) const;

    Ref<Camera> camera;
    Ref<GameObject> dragged;
    Rect area;      ///< On the screen, from its top left.
    Vector3 centre; ///< Of the view, on the ground.
    float halfHeight = 40;
};

} // namespace vorpel

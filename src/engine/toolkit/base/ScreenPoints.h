#pragma once

#include <optional>

#include "engine/world/RectTransform.h"

// Between the screen's pixels and rectangles. The camera is that of the rectangle's canvas: null for an overlay.

namespace vorpel {

class Camera;

/// Where the point meets the rectangle's plane, in the rectangle's own space. None when the plane is seen edge on,
/// lies behind the camera, or is scaled to nothing.
std::optional<Vector2> ScreenPointToLocalPoint(const Transform& rect, Vector2 screenPoint, const Camera* camera);

bool RectContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);

Vector2 WorldToScreenPoint(const Vector3& worldPoint, const Camera* camera);

/// The same for scripts.
struct RectTransformUtility {
    static void Describe(Class<RectTransformUtility>& c);
};

} // namespace vorpel

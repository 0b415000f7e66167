/*
 * Turns screen pixels into points on a rectangle's plane and back, for C++ and, through
 * `RectTransformUtility`, for scripts. A pixel becomes a ray, the ray is cut with the plane, and
 * the containment test then compares the local result with the rectangle. A null camera means an
 * overlay, whose world units are pixels, so both directions work without a projection.
 */
#include "engine/toolkit/base/ScreenPoints.h"

#include "engine/render/Camera.h"

namespace vorpel {

void RectTransformUtility::Describe(Class<RectTransformUtility>& c) {
    c.Doc("Converts between screen pixels and the space of a rect transform, for dragging and hit tests in scripts.");
    c.StaticMethod("ScreenPointToLocalPointInRectangle",
                   [](const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
                       // The flag is needed beside the point, since (0, 0) is also a valid hit, at
                       // the rectangle's own origin.
                       const auto local = ScreenPointToLocalPoint(rect, screenPoint, camera);
                       return std::tuple(local.has_value(), local.value_or(Vector2(0)));
                   })
        .Defaults(Value())
        .Doc("rect, screenPoint, camera",
             "Gives true and the point in `rect`'s local space, or false and (0, 0) when the ray misses its plane; nil "
             "`camera` for an overlay.");
    c.Method<&RectContainsScreenPoint>("RectangleContainsScreenPoint")
        .Defaults(Value())
        .Doc("rect, screenPoint, camera",
             "True if `screenPoint` (pixels) falls inside `rect`; nil `camera` for a screen overlay.");
    // Scripts pass the camera first, the C++ function takes it last. It has no default here,
    // unlike in the two methods above.
    c.StaticMethod("WorldToScreenPoint",
                   [](const Camera* camera, const Vector3& point) { return WorldToScreenPoint(point, camera); })
        .Doc("camera, point",
             "Gives `point` in screen pixels as `camera` sees it, or its x and y as they are when `camera` is nil.");
}
VORPEL_REGISTER_TOOLKIT(RectTransformUtility);

std::optional<Vector2> ScreenPointToLocalPoint(const Transform& rect, Vector2 screenPoint, const Camera* camera) {
    // An overlay's ray starts at the pixel itself on z = 0 and runs straight along the forward
    // axis.
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}, axis::forward};

    // Cramer's rule for origin + x * right + y * up = ray.At(distance). In doubles, since a camera's canvas is tiny.
    const Matrix& toWorld = rect.LocalToWorld();
    const glm::dvec3 right(toWorld[0]);
    const glm::dvec3 up(toWorld[1]);
    const glm::dvec3 direction(ray.direction);
    // Column 3 of the matrix is the rectangle's origin in world space, so `offset` leads from
    // there to the start of the ray.
    const glm::dvec3 offset = glm::dvec3(ray.origin) - glm::dvec3(toWorld[3]);
    const glm::dvec3 normal = glm::cross(right, up);
    const double determinant = glm::dot(normal, direction);
    // The ray's distance to the plane is minus this quotient, so a positive one lies behind the
    // camera. An overlay accepts both signs, as its rectangles may have any z.
    if (determinant == 0 || (camera && glm::dot(normal, offset) / determinant > 0)) return std::nullopt;

    // With an overlay rectangle at (100, 50), scaled by 2, the pixel (110, 70) gives offset (10,
    // 20) and determinant 4, hence x = 20 / 4 = 5 and y = 40 / 4 = 10.
    const Vector2 local(glm::dot(glm::cross(offset, up), direction) / determinant,
                        glm::dot(glm::cross(right, offset), direction) / determinant);
    // A determinant that is almost 0 can overflow the floats, and NaN input passes the test above;
    // both end here as no hit.
    return IsFinite(local) ? std::optional(local) : std::nullopt;
}

bool RectContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    const auto local = ScreenPointToLocalPoint(rect, screenPoint, camera);
    return local && rect.GetRect().Contains(*local);
}

Vector2 WorldToScreenPoint(const Vector3& worldPoint, const Camera* camera) {
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

} // namespace vorpel

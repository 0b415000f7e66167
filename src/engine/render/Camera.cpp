/*
 * Keeps the list of enabled cameras and the current one, and converts between world, view and
 * pixel coordinates. The point conversions use the position, the rotation and `HeightAt` instead
 * of inverting matrices; the screen versions go through the viewport ones and scale by
 * `PixelArea`. `SetCurrent` stores the planes that `DistanceTo` and `MaySee` read, so those two
 * answer for the camera as it stood at that call and need a new one after it moves or its lens
 * changes.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"

namespace vorpel {
namespace {

Static<std::vector<Ref<Camera>>> enabledCameras;
Static<Ref<Camera>> currentCamera;

constexpr float thinnestSlice = 1e-4f;

} // namespace

static void Describe(Class<ClearFlags>& c) {
    c.Name("CameraClearFlags");
    c.Doc("What a camera clears of its target before it draws.");
    c.Constant("SolidColor", ClearFlags::SolidColor)
        .Doc("Fills its part of the target with `backgroundColor` and clears the depth.");
    c.Constant("Depth", ClearFlags::Depth).Doc("Clears only the depth, so that it draws over the cameras before it.");
    c.Constant("Nothing", ClearFlags::Nothing).Doc("Clears nothing: it draws over what is there, depth included.");
}
VORPEL_REGISTER_ENGINE(ClearFlags);

void Camera::Describe(Class<Camera, Behaviour>& c) {
    c.Doc(
        "Draws what lies before its object onto the screen or a texture. Screen points are pixels from the bottom "
        "left, their z the distance along the view.");
    c.RunsInEditMode();
    c.Property<&Camera::Main>("main").Doc(
        "The first enabled camera marked `isMain` or on an object named \"Main Camera\"; nil if there is none.");
    c.Field<&Camera::depth>("depth", Authored | Scripted)
        .Doc("Its place in the order of drawing: a camera draws over those of lower depth.");
    c.Field<&Camera::clearFlags>("clearFlags", Authored | Scripted)
        .Doc("What it clears of its target before it draws, a `CameraClearFlags`.");
    c.Field<&Camera::backgroundColor>("backgroundColor", Authored | Scripted)
        .Doc("The colour that `SolidColor` fills its part of the target with; black at first.");
    c.Field<&Camera::cullingMask>("cullingMask", Authored | Scripted)
        .Doc("A bit for each layer it draws, `1 << layer`; -1, the first value, draws every layer.");
    c.Field<&Camera::orthographic>("orthographic", Authored | Scripted)
        .Doc("True draws without perspective, things as large far as near; false draws in perspective.");
    c.Field<&Camera::orthographicSize>("orthographicSize", Authored | Scripted)
        .Doc("Half the height of the world it sees when `orthographic`, in world units; 5 at first.");
    c.Field<&Camera::fieldOfView>("fieldOfView", Authored | Scripted)
        .Doc("The angle it sees from the bottom of the view to the top in perspective, in degrees; 60 at first.");
    c.Field<&Camera::nearClipPlane>("nearClipPlane", Authored | Scripted)
        .Doc("The distance before it, along its view, at which it begins to draw; 0.3 at first.");
    c.Field<&Camera::farClipPlane>("farClipPlane", Authored | Scripted)
        .Doc("The distance before it beyond which it draws nothing; 1000 at first.");
    c.Field<&Camera::rect>("rect", Authored | Scripted)
        .Doc("The part of its target that it fills, in fractions from (0, 0) at the bottom left; (0, 0, 1, 1) is all.");
    c.Field<&Camera::targetTexture>("targetTexture", Authored | Scripted)
        .Doc("The texture it draws into; nil draws onto the screen.");
    c.Field<&Camera::isMain>("isMain", Authored | Scripted)
        .Doc("Marks it as a candidate for `Camera.main`, as the name \"Main Camera\" does.");
    c.Property<&Camera::PixelArea>("pixelRect")
        .Doc("The part of its target that it fills, in whole pixels from the bottom left.");
    c.Property<&Camera::Aspect>("aspect").Doc("The width of `pixelRect` over its height; 1 while it has no area.");
    c.Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
        .Doc("point",
             "Where the world position `point` appears on its target, in pixels, with its distance along the view as "
             "z.");
    c.Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint")
        .Doc(
            "point",
            "The world position seen at the pixel (`point.x`, `point.y`) at the distance `point.z` before the camera.");
    c.Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint")
        .Doc("point",
             "Where `point` appears in its view, from (0, 0) at the bottom left to (1, 1), with its distance as z.");
    c.Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint")
        .Doc("point",
             "The world position at the view point (`x`, `y`), 0 to 1 from the bottom left, at the distance `z`.");
    c.Method("ScreenPointToRay",
             [](Camera& self, Vector2 point) {
                 const Ray ray = self.ScreenPointToRay(point);
                 return std::tuple(ray.origin, ray.direction);
             })
        .Doc("point",
             "The ray through the pixel `point`: gives its origin on the near plane and its direction of length 1.");
}
VORPEL_REGISTER_ENGINE(Camera);

// Cameras are listed in the order they were enabled, so of several candidates the one enabled
// longest wins. Disabling a camera and enabling it again puts it last.
Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : All()) {
        if (camera->isMain || camera->Name() == "Main Camera") return camera;
    }
    return nullptr;
}

Ref<Camera> Camera::Current() {
    return *currentCamera;
}

// The span views the list itself, so it must not be held while a camera is enabled or disabled.
std::span<const Ref<Camera>> Camera::All() {
    return *enabledCameras;
}

void Camera::OnEnable() {
    World::Use<RenderSystem>();
    enabledCameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*enabledCameras, Ref<Camera>(this));
}

Rect Camera::PixelArea() const {
    const PixelRect whole = Painter::AreaOf(targetTexture.Get());
    const auto toPixels = [&](Vector2 corner) {
        // Corners are rounded, not sizes, so that views which meet in `rect` meet in pixels too:
        // on a target 101 wide, an edge at 0.3 becomes 30 for both neighbours.
        return glm::round(Vector2(Clamp01(corner.x), Clamp01(corner.y)) * Vector2(whole.width, whole.height));
    };
    // The maximum turns a `rect` of negative size into an empty area, not a negative one.
    return Rect::Between(toPixels(rect.Min()), glm::max(toPixels(rect.Min()), toPixels(rect.Max())));
}

float Camera::Aspect() const {
    const Rect area = PixelArea();
    // The fallback keeps the left and right sides in `Projection` apart while there is no area.
    return area.width > 0 && area.height > 0 ? area.width / area.height : 1;
}

Matrix Camera::View() const {
    // Moves the world by the negated position first and then undoes the rotation, for which the
    // conjugate of a unit quaternion serves as its inverse. No axis is flipped, so z is positive
    // ahead of the camera.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform().Rotation())), -transform().Position());
}

Matrix Camera::Projection() const {
    // Perspective needs a near plane above zero, while an orthographic one may lie at or behind
    // the camera. `far` is then kept beyond `near`, since the matrix divides by their difference:
    // near 0.3 with far 0.1 gives a far of 0.3001.
    const float near = orthographic ? nearClipPlane : std::max(nearClipPlane, thinnestSlice);
    const float far = std::max(farClipPlane, near + thinnestSlice);
    const Vector2 half = Vector2(Aspect(), 1) * HeightAt(near) / 2.0f;
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, near, far)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, near, far);
}

float Camera::HeightAt(float distance) const {
    if (orthographic) return 2 * orthographicSize;
    // At 90 degrees and distance 10 this is 2 * 10 * tan(45°) = 20. The clamp keeps the tangent
    // above zero and away from its pole at a field of 180 degrees.
    return 2 * distance * std::tan(Clamp(fieldOfView, 0.01f, 179.0f) * degreesToRadians / 2);
}

// With a view 20 high at distance 10 and an aspect of 1, a point 5 to the right lands at 5 / 20 +
// 0.5 = 0.75. A point behind the camera gets a negative z and, in perspective, mirrored x and y,
// so callers should look at z before they use the rest.
Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Vector3 seen = MultiplyPoint(View(), point);
    const float height = HeightAt(seen.z);
    return {DivideOr(seen.x, height * Aspect(), 0) + 0.5f, DivideOr(seen.y, height, 0) + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    // Reverses `WorldToViewportPoint`: 0.75 at distance 10 gives (0.75 - 0.5) * 20 = 5 to the
    // right.
    const Vector2 offset = (Vector2(point) - 0.5f) * Vector2(Aspect(), 1) * HeightAt(point.z);
    return transform().Position() + transform().Rotation() * Vector3(offset, point.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    const Vector3 inViewport = WorldToViewportPoint(point);
    const Rect area = PixelArea();
    return {area.Min() + Vector2(inViewport) * area.Size(), inViewport.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    const Rect area = PixelArea();
    // The lower limit of one pixel avoids a division by zero when the area is empty.
    return ViewportToWorldPoint({(Vector2(point) - area.Min()) / glm::max(area.Size(), 1.0f), point.z});
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    // The far point keeps the direction exact, however far from the origin the camera stands.
    constexpr float farAhead = 1000;
    const Vector3 origin = ScreenToWorldPoint({point, nearClipPlane});
    // Orthographic rays are parallel, so the pixel shifts only the origin. In perspective the rays
    // fan out from the camera's position.
    if (orthographic) return {origin, transform().Forward()};
    return {origin, Normalized(ScreenToWorldPoint({point, farAhead}) - transform().Position())};
}

void Camera::SetCurrent(Camera* camera) {
    currentCamera = camera;
    // Null only clears the current camera; the planes of the one before stay as they were.
    if (!camera) return;
    const Matrix view = camera->View();
    // GLM indexes a matrix by column, so the transpose lets `rows[i]` be a row of the combined
    // matrix.
    const Matrix rows = glm::transpose(camera->Projection() * view);
    // The third row of the view matrix: its dot product with a world point is that point's z in
    // the view.
    camera->depthPlane = glm::transpose(view)[2];
    // A point is in view while its clip x, y and z lie between -w and w. Each of these six limits
    // becomes a plane whose dot product with the point is not negative on the inner side, such as
    // w + x >= 0 for the left.
    camera->frustumPlanes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

float Camera::DistanceTo(const Vector3& point) const {
    return glm::dot(depthPlane, Vector4(point, 1));
}

bool Camera::MaySee(const Bounds& bounds, const Matrix& toWorld) const {
    const Vector4 center = toWorld * Vector4(bounds.center, 1);
    // The absolute axes give the half size of the upright world box around the turned one: a cube
    // of half size 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
    const glm::mat3 axes(glm::abs(toWorld[0]), glm::abs(toWorld[1]), glm::abs(toWorld[2]));
    const Vector3 extents = axes * bounds.extents;
    return std::ranges::none_of(frustumPlanes, [&](const Vector4& plane) {
        // The box is ruled out when even its corner farthest along the plane's normal lies
        // outside. The planes need no normalising, as both sides scale alike. A box beyond a
        // corner of the view may pass all six tests, so true means only that it could be seen.
        return glm::dot(plane, center) < -glm::dot(glm::abs(Vector3(plane)), extents);
    });
}

} // namespace vorpel

#pragma once

#include "engine/base/Rect.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/Behaviour.h"
#include "engine/world/Layers.h"

namespace vorpel {

enum class ClearFlags {
    SolidColor = 2,
    Depth = 3, ///< Draws over the cameras before it.
    Nothing = 4,
};

/// Draws what lies before its object, onto the screen or into a texture. Screen points are pixels from the bottom
/// left, and their z is the distance from the camera along its view.
class Camera : public Behaviour {
public:
    static void Describe(Class<Camera, Behaviour>& c);

    /// The first enabled camera that is marked `isMain` or whose object is named "Main Camera".
    static Ref<Camera> Main();

    /// The camera that is drawing now.
    static Ref<Camera> Current();

    /// The enabled cameras, in the order they were enabled.
    static std::span<const Ref<Camera>> All();

    bool Sees(int layer) const { return Layers::InMask(layer, cullingMask); }

    /// The part of its target that the camera fills.
    Rect PixelArea() const;
    float Aspect() const;

    /// From the world to a space with the camera at the origin, looking along z. The object's scale plays no part.
    Matrix View() const;
    Matrix Projection() const;

    /// How high a slice of the world the camera sees at this distance.
    float HeightAt(float distance) const;

    Vector3 WorldToScreenPoint(const Vector3& point) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    Vector3 WorldToViewportPoint(const Vector3& point) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const;

    /// From the near plane, with a direction of length 1.
    Ray ScreenPointToRay(Vector2 point) const;

    /// How far before the camera a point lies. Only while the camera draws.
    float DistanceTo(const Vector3& point) const;

    /// False when the box certainly lies outside the view. Only while the camera draws.
    bool MaySee(const Bounds& bounds, const Matrix& toWorld) const;

    float depth = 0; ///< A camera draws over those of lower depth.
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor = Color::black;
    int cullingMask = -1; ///< A bit for each layer that is drawn.
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height of the view.
    float fieldOfView = 60;     ///< From the bottom to the top.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1}; ///< The part of the target to fill, in fractions.
    Ref<RenderTexture> targetTexture;
    bool isMain = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    /// Makes it the current camera, or none, and works out its frustum.
    static void SetCurrent(Camera* camera);

    Vector4 depthPlane;
    std::array<Vector4, 6> frustumPlanes; ///< Facing inward.
};

} // namespace vorpel

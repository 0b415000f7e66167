#pragma once

#include "engine/render/Camera.h"
#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

class CanvasBatch;

enum class RenderMode {
    ScreenSpaceOverlay, ///< Over everything else. Its world is the screen, in pixels.
    ScreenSpaceCamera,  ///< Before its camera, among the things of the scene. An overlay while it has no camera.
};

/// Draws the graphics below it in the order of the tree, and lets pointers hit them.
///
/// The topmost canvas of a tree is its root: it fills the screen, and its mode, camera and scale hold for all below.
/// A nested canvas hides its part of the tree while it is disabled, and may give it a sorting order of its own.
class Canvas : public UIBehaviour {
public:
    static void Describe(Class<Canvas, UIBehaviour>& c);

    Canvas();
    ~Canvas() override;

    Canvas& RootCanvas();
    bool IsRootCanvas() { return &RootCanvas() == this; }

    RenderMode GetRenderMode() { return RootCanvas().renderMode; }
    void SetRenderMode(RenderMode mode);

    /// The root's camera, whatever the mode.
    Ref<Camera> WorldCamera() { return RootCanvas().worldCamera; }
    void SetWorldCamera(Ref<Camera> camera);

    /// The camera that draws it and through which screen points convert; null for an overlay.
    Camera* EventCamera();

    /// Pixels to a unit.
    float ScaleFactor();

    /// A higher order draws later. That of a nested canvas counts only with `overrideSorting`.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);
    bool OverridesSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool overrides);

    /// Makes a root fill the screen. Every frame does this.
    void Fit();

    CanvasBatch& Batch() { return *batch; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override { Fit(); }

    float planeDistance = 100; ///< From the camera.

private:
    Vector2 PixelSize();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float fittedScale = 1;
    std::unique_ptr<CanvasBatch> batch;
};

} // namespace vorpel

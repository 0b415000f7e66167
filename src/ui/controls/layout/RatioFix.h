#pragma once

#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

class Graphic;

/// Stretches along its parent, and keeps an aspect: the authored one, or that of its picture.
class RatioFix final : public UIBehaviour {
public:
    static void Describe(Class<RatioFix, UIBehaviour>& c);

    /// Any other value centres it.
    enum class MatchSolution { Width = 1, Height, Both };

    void UpdateView();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    MatchSolution solution = MatchSolution::Height;
    Vector2 aspectRatio;
    bool calculateInAwake = false; ///< Otherwise whenever it is enabled.
    bool alwaysUpdate = false;
    Ref<Transform> scaleFollowObj; ///< Is scaled by how far the rectangle exceeds `aspectRatio`.

private:
    void FindParent();
    void TakeAspectOf(Graphic& graphic);
    void Stretch(Vector2 anchorMin, Vector2 anchorMax, Vector2 size);

    Ref<RectTransform> rectParent;
    bool aspectReady = false;
};

} // namespace vorpel

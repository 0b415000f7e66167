#pragma once

#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

/// Fits itself to its parent in a given aspect, as it wakes and whenever its parent changes.
class ParentRatioAdapter : public UIBehaviour {
public:
    static void Describe(Class<ParentRatioAdapter, UIBehaviour>& c);

    void UpdateSize();

    void Awake() override { UpdateSize(); }
    void OnTransformParentChanged() override { UpdateSize(); }

    Vector2 supposeRatio{1, 1};

protected:
    /// `notch` is the height to add for the notch, or 0.
    virtual void FitTo(Vector2 parentSize, float notch) = 0;

    // The size of that aspect which keeps one side. An aspect with a side of 0 keeps both.
    Vector2 KeepingWidth(Vector2 size) const;
    Vector2 KeepingHeight(Vector2 size) const;
};

/// Fits by its size.
class RatioAdjust final : public ParentRatioAdapter {
public:
    static void Describe(Class<RatioAdjust, ParentRatioAdapter>& c);

    enum class AdjustType { Width, Height };

    AdjustType adjustType = AdjustType::Height;

private:
    void FitTo(Vector2 parentSize, float notch) override;
};

/// Fits by its scale.
class RatioAdjustScale final : public ParentRatioAdapter {
public:
    static void Describe(Class<RatioAdjustScale, ParentRatioAdapter>& c);

    /// `Match` takes whichever makes it larger.
    enum class AdjustType { Width, Height, Match };

    AdjustType adjustType = AdjustType::Height;
    Vector2 offset; ///< Added to the parent's size.

private:
    void FitTo(Vector2 parentSize, float notch) override;
};

/// Takes its height from the screen's shape, as it wakes.
class RatioAdjustHeight final : public UIBehaviour {
public:
    static void Describe(Class<RatioAdjustHeight, UIBehaviour>& c);

    void UpdateSize();
    void Awake() override { UpdateSize(); }

    // The width and height of an aspect, and the height for it.
    Vector3 min{9, 16, 100};
    Vector3 max{10, 22, 150};
    float fitNotch = 0;
};

/// Takes its scale from the screen's shape, as it wakes.
class RatioAdjustScaleSelf final : public Behaviour {
public:
    static void Describe(Class<RatioAdjustScaleSelf, Behaviour>& c);

    void Awake() override;

    // The width and height of an aspect, and the scale for it.
    Vector3 ratioMin{9, 16, 1};
    Vector3 ratioMax{1, 2.2f, 1};
};

} // namespace vorpel

#pragma once

#include "engine/animation/AnimationCurve.h"
#include "scene/battle/MaterialRamp.h"

namespace vorpel {

class IFlash {
public:
    virtual void Flash() = 0;

protected:
    ~IFlash() = default;
};

/// A hit flash along a curve.
class HitFlash : public MaterialRamp, public IFlash {
public:
    static void Describe(Class<HitFlash, MaterialRamp>& c);

    void Flash() override { Begin(); }

    float flashIntensity;
    std::shared_ptr<AnimationCurve> flashCurve;

protected:
    HitFlash(bool usesPropertyBlock, float intensity);

private:
    float ValueAt(float fraction) const override;
};

/// The flash of a unit with baked animation, which goes on sharing its material.
class FlashB2M final : public HitFlash {
public:
    static void Describe(Class<FlashB2M, HitFlash>& c);

    FlashB2M() : HitFlash(true, 1) {}
};

/// The flash of a unit with an ordinary material.
class FlashNormal final : public HitFlash {
public:
    static void Describe(Class<FlashNormal, HitFlash>& c);

    FlashNormal() : HitFlash(false, 0) {}
};

/// A pulse of rim light.
class FresnelAnim final : public MaterialRamp {
public:
    static void Describe(Class<FresnelAnim, MaterialRamp>& c);

    FresnelAnim();

    void Fresnel(const Color& color);

    std::shared_ptr<AnimationCurve> animCurve;

private:
    float ValueAt(float fraction) const override;
};

/// Eats a unit's surface away. A last sliver stays, until scripts hide the unit.
class DissolveAnim final : public MaterialRamp {
public:
    static void Describe(Class<DissolveAnim, MaterialRamp>& c);

    DissolveAnim();

    void Dissolve() { Begin(); }

private:
    float ValueAt(float fraction) const override { return 1 - fraction; }
};

} // namespace vorpel

#pragma once

#include "scene/media/SkeletonGraphic.h"

namespace vorpel {

/// Lets scripts play, freeze and clear the animation of a skeleton graphic.
class SpineCtrl final : public Behaviour {
public:
    static void Describe(Class<SpineCtrl, Behaviour>& c);

    std::shared_ptr<TrackEntry> PlayAnim(std::string_view animation, bool loop);

    /// Freezes the skeleton `t` of the way through the animation, until `PlayAnim`.
    void Sample(std::string_view animation, float t);
    void ClearAnim();

    /// The graphic's own factor, which `PlayAnim` and `Sample` leave alone.
    void SetTimeScale(float scale);

    Ref<SkeletonGraphic> spine;

private:
    SkeletonGraphic& Driven() const;
};

} // namespace vorpel

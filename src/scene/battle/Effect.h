#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

/// A battle effect. It switches its particles; its settings are for the scripts that move, time and mount it.
class Effect final : public Behaviour {
public:
    static void Describe(Class<Effect, Behaviour>& c);

    enum class MoveTrack { None, Line, Curve, AnimationCurve };
    enum class MountType { None, Chest, Head, Bullet, Other, Other1, Foot };

    void StartEmission() { SetEmission(true); }

    /// The particles that are there live on.
    void StopEmission() { SetEmission(false); }

    void OnEnable() override { StartEmission(); }

    MoveTrack track = MoveTrack::None;
    float delayTime = 0;
    float activeTime = 0;
    float effectTime = 1;
    bool isAutoCloseEmission = false;
    bool isAttack = true;
    bool isFollowPosition = true;
    bool isFollowRotation = true;
    Vector3 mountOffset;
    MountType attackMount = MountType::None;
    MountType defendMount = MountType::None;
    std::shared_ptr<AnimationCurve> animCurve;
    Vector2 randX;
    Vector2 randY;
    Vector2 randZ;
    std::shared_ptr<AnimationCurve> animationCurve;

private:
    void SetEmission(bool isOn);
};

} // namespace vorpel

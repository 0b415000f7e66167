#pragma once

#include <optional>
#include <unordered_map>

#include "engine/world/Behaviour.h"
#include "scene/battle/B2MData.h"
#include "scene/battle/IAnimation.h"

namespace vorpel {

class MeshRenderer;

/// Animates a unit by baked vertex animation. Playing a clip only writes a few values for the unit's shader, so a
/// crowd of these costs nothing from frame to frame.
class AnimationB2M final : public Behaviour, public IAnimation {
public:
    static void Describe(Class<AnimationB2M, Behaviour>& c);

    void EnableAnimation() override {}
    void DisableAnimation() override {}

    /// Baked clips have one speed. The clip that is playing runs on from where it is.
    float Play(const std::string& clipName, float speed) override;
    Sequence YieldPlay(std::string clipName) override;
    float GetLength(const std::string& clipName) const override;

    void Awake() override;
    void Start() override { Play("move", 1); }

    Ref<B2MData> data;

private:
    Ref<MeshRenderer> meshRenderer;
    std::unordered_map<std::string, B2MClip> map;
    std::string curAnim;
    std::optional<float> curLength; ///< That of `curAnim`, once a clip has been played.
};

} // namespace vorpel

#pragma once

#include "engine/animation/ClipPlayer.h"

namespace vorpel {

/// The plain player: one clip at a time, chosen by name.
class Animation final : public ClipPlayer {
public:
    static void Describe(Class<Animation, ClipPlayer>& c);

    /// Starts the clip of that name, or `clip` for an empty name, from its beginning. False when there is none.
    bool Play(std::string_view clipName = {});

    /// Leaves the transforms where they are.
    void Stop() { playback = {}; }
    bool IsPlaying() const { return !playback.IsOver(); }
    Ref<AnimationClip> GetClip(std::string_view clipName) const;

    void OnEnable() override;
    void OnDisable() override;

    Ref<AnimationClip> clip;
    std::vector<Ref<AnimationClip>> clips; ///< The others that can be played.
    bool playAutomatically = true;         ///< Plays `clip` whenever the component is enabled.
    float speed = 1;

private:
    void Animate() override;
};

} // namespace vorpel

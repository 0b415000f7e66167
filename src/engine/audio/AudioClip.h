#pragma once

#include "engine/audio/PlayableSound.h"
#include "engine/object/Object.h"

namespace vorpel {

/// A sound as an asset.
class AudioClip final : public Object {
public:
    static void Describe(Class<AudioClip, Object>& c);

    explicit AudioClip(Sound sound) : sound(std::make_shared<PlayableSound>(std::move(sound))) {}
    explicit AudioClip(std::shared_ptr<PlayableSound> sound) : sound(std::move(sound)) {}

    /// Shared with every copy of the clip.
    PlayableSound& GetSound() const { return *sound; }
    float Length() const { return sound->Seconds(); }

    Ref<Object> Clone() override;

private:
    std::shared_ptr<PlayableSound> sound;
};

} // namespace vorpel

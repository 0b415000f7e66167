#pragma once

#include "engine/audio/Sound.h"
#include "engine/object/Object.h"

namespace vorpel {

/// A sound as an asset.
class AudioClip final : public Object {
public:
    static void Describe(Class<AudioClip, Object>& c);

    explicit AudioClip(Sound sound) : sound(std::move(sound)) {}

    const Sound& GetSound() const { return sound; }
    float Length() const { return sound.Seconds(); }

    Ref<Object> Clone() override;

private:
    Sound sound;
};

} // namespace vorpel

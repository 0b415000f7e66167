#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// The scene's own factors on the player's volumes.
class AudioVolumeController final : public Behaviour {
public:
    static void Describe(Class<AudioVolumeController, Behaviour>& c);

    float effectVolume = 1;
    float musicVolume = 1;
};

} // namespace vorpel

#pragma once

#include "engine/object/Object.h"

namespace vorpel {

class SoundDevice;

/// All of the game's sound at once.
class AudioListener {
public:
    static void Describe(Class<AudioListener>& c);

    /// The global pause holds every source where it is. Sources still count as playing.
    static bool IsPaused();
    static void SetPaused(bool paused);

    /// The world's sound device, or a silent one when it was made without.
    static SoundDevice& Device();
};

} // namespace vorpel

#pragma once

#include "engine/audio/Sound.h"

namespace vorpel {

/// Stereo sound that holds one level on each side, so that a mixed sample tells how loud it is being played.
Sound SteadySound(float seconds, float left, float right);

/// The sound as a WAV file.
Bytes WaveFile(const Sound& sound);

} // namespace vorpel

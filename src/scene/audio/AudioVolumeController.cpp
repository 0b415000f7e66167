#include "scene/audio/AudioVolumeController.h"

namespace vorpel {

void AudioVolumeController::Describe(Class<AudioVolumeController, Behaviour>& c) {
    c.Field<&AudioVolumeController::effectVolume>("effectVolume", Authored);
    c.Field<&AudioVolumeController::musicVolume>("musicVolume", Authored);
}
VORPEL_REGISTER(AudioVolumeController);

} // namespace vorpel

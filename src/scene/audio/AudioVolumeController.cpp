/*
 * Describes the two factors that `AudioManager` reads each time it computes a volume; a changed
 * factor is heard when a volume is next set, which a running crossfade does every frame.
 */
#include "scene/audio/AudioVolumeController.h"

namespace vorpel {

void AudioVolumeController::Describe(Class<AudioVolumeController, Behaviour>& c) {
    c.Doc("The scene's own factors on the player's volumes, which `AudioManager.avController` names.");
    c.Field<&AudioVolumeController::effectVolume>("effectVolume", Authored)
        .Doc("Multiplies the player's effect volume in this scene: 1 keeps it, 0 silences the effects.");
    c.Field<&AudioVolumeController::musicVolume>("musicVolume", Authored)
        .Doc("Multiplies the player's music volume in this scene: 1 keeps it, 0 silences the music.");
}
VORPEL_REGISTER(AudioVolumeController);

} // namespace vorpel

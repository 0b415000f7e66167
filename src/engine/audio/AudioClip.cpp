/*
 * Makes a playable asset of a sound file and describes it to scripts. The costly part, decoding
 * the samples, happens when the decoder is called; the finishing step prepares the sound for the
 * current device and wraps it in a clip. Clips and their clones share one sound.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetFormat.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundDevice.h"
#include "engine/object/Class.h"

namespace vorpel {
namespace {

Asset::Finish DecodeSound(AssetFiles files) {
    // The capture is initialised at once, so a file that fails to decode does so here and not in
    // the finishing step.
    return [sound = std::make_shared<PlayableSound>(Sound::Decode(files.content))](Asset& asset) mutable {
        AudioListener::Device().Prepare(*sound);
        asset.Add(Make<AudioClip>(std::move(sound)));
    };
}

} // namespace

VORPEL_ASSET_FORMAT({.extensions = {".wav", ".ogg", ".flac", ".mp3"}, .decode = DecodeSound});

void AudioClip::Describe(Class<AudioClip, Object>& c) {
    c.Doc("A decoded sound from a .wav, .ogg, .flac or .mp3 file, for an `AudioSource` to play.");
    c.Property<&AudioClip::Length>("length").Doc("How long it plays at pitch 1, in seconds.");
    c.Property("channels", [](AudioClip& self) {
         return self.sound->Channels();
     }).Doc("How many channels it has: 1 for mono, 2 for stereo.");
    c.Property("frequency", [](AudioClip& self) {
         return self.sound->Rate();
     }).Doc("Its sample rate, in samples a second of each channel, such as 44100.");
}
VORPEL_REGISTER_ENGINE(AudioClip);

Ref<Object> AudioClip::Clone() {
    // Passes the shared pointer, so no samples are copied.
    const auto clone = Make<AudioClip>(sound);
    clone->SetName(Name());
    return clone;
}

} // namespace vorpel

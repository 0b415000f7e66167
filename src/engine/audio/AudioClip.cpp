#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetFormat.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundDevice.h"
#include "engine/object/Class.h"

namespace vorpel {
namespace {

Asset::Finish DecodeSound(AssetFiles files) {
    return [sound = std::make_shared<PlayableSound>(Sound::Decode(files.content))](Asset& asset) mutable {
        AudioListener::Device().Prepare(*sound);
        asset.Add(Make<AudioClip>(std::move(sound)));
    };
}

} // namespace

VORPEL_ASSET_FORMAT({.extensions = {".wav", ".ogg", ".flac", ".mp3"}, .decode = DecodeSound});

void AudioClip::Describe(Class<AudioClip, Object>& c) {
    c.Property<&AudioClip::Length>("length");
    c.Property("channels", [](AudioClip& self) { return self.sound->Channels(); });
    c.Property("frequency", [](AudioClip& self) { return self.sound->Rate(); });
}
VORPEL_REGISTER_ENGINE(AudioClip);

Ref<Object> AudioClip::Clone() {
    const auto clone = Make<AudioClip>(sound);
    clone->SetName(Name());
    return clone;
}

} // namespace vorpel

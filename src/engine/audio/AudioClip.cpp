#include "engine/audio/AudioClip.h"

#include "engine/object/Class.h"

namespace vorpel {

void AudioClip::Describe(Class<AudioClip, Object>& c) {
    c.Property<&AudioClip::Length>("length");
    c.Property("channels", [](AudioClip& self) { return self.sound.channels; });
    c.Property("frequency", [](AudioClip& self) { return self.sound.rate; });
}
VORPEL_REGISTER_ENGINE(AudioClip);

Ref<Object> AudioClip::Clone() {
    const auto clone = Make<AudioClip>(sound);
    clone->SetName(Name());
    return clone;
}

} // namespace vorpel

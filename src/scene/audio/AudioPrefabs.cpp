/*
 * Holds clips and audio sources on template objects, and provides the lookup by name that
 * `AudioManager` uses as well.
 */
#include "scene/audio/AudioPrefabs.h"

namespace vorpel {

Ref<AudioClip> FindClip(const ClipMap& clips, const std::string& name) {
    const auto found = clips.find(name);
    return found != clips.end() ? found->second : Ref<AudioClip>();
}

void AudioClipPrefab::Describe(Class<AudioClipPrefab, Behaviour>& c) {
    c.Doc("Carries clips in a template, for `AudioManager.AddClips`.");
    c.Field<&AudioClipPrefab::audioClips>("audioClips", Authored)
        .Doc("The clips that `AudioManager.AddClips` registers under their own names.");
}
VORPEL_REGISTER(AudioClipPrefab);

// Empty entries are skipped. `map` is not cleared first, so a second call throws at the first clip
// listed before; clips ahead of a duplicate stay listed.
void AudioClipPrefab::Init() {
    for (const Ref<AudioClip>& clip : audioClips) {
        if (clip && !map.try_emplace(clip->Name(), clip).second) {
            throw Error(R"(AudioClipPrefab on "{}" already has a clip named "{}")", Name(), clip->Name());
        }
    }
}

void AudioSourcePrefab::Describe(Class<AudioSourcePrefab, Behaviour>& c) {
    c.Doc("Carries an audio source in a template: by default the one on its own object.");
    c.Field<&AudioSourcePrefab::audioSource>("audioSource", Authored)
        .Doc("The audio source carried; if none is set, the one on its own object when it wakes.");
}
VORPEL_REGISTER(AudioSourcePrefab);

// A source that was set by hand is kept; only an empty field is filled from the object.
void AudioSourcePrefab::Awake() {
    if (!audioSource) audioSource = gameObject().GetComponent<AudioSource>();
}

} // namespace vorpel

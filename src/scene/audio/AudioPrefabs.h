#pragma once

#include <map>

#include "engine/audio/AudioSource.h"

namespace vorpel {

/// Clips by their names.
using ClipMap = std::map<std::string, Ref<AudioClip>>;

/// The clip of that name, or none.
Ref<AudioClip> FindClip(const ClipMap& clips, const std::string& name);

/// Carries clips in a template, for `AudioManager::AddClips`.
class AudioClipPrefab final : public Behaviour {
public:
    static void Describe(Class<AudioClipPrefab, Behaviour>& c);

    /// Lists the clips for `Get`. Throws at a name that is listed already.
    void Init();
    Ref<AudioClip> Get(const std::string& name) const { return FindClip(map, name); }

    std::vector<Ref<AudioClip>> audioClips;

private:
    ClipMap map;
};

/// Carries an audio source in a template: by default the one on its own object.
class AudioSourcePrefab final : public Behaviour {
public:
    static void Describe(Class<AudioSourcePrefab, Behaviour>& c);

    void Awake() override;

    Ref<AudioSource> audioSource;
};

} // namespace vorpel

#pragma once

#include <list>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

/// Plays one clip, and any number of one-shots over it. Its place in space makes no difference.
class AudioSource final : public Behaviour {
public:
    static void Describe(Class<AudioSource, Behaviour>& c);

    const Ref<AudioClip>& Clip() const { return clip; }

    /// Stops the clip that is playing, even when it is the same one.
    void SetClip(Ref<AudioClip> newClip);

    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    bool IsLooping() const { return loop; }

    /// Held between 0 and 1. Volume and pitch count for the one-shots too.
    void SetVolume(float newVolume);
    void SetPitch(float newPitch);
    void SetLooping(bool looping);

    /// Seconds into the clip. What is set while it is stopped is where the next `Play` begins.
    float Position() const;
    void Seek(float seconds);

    /// Whether the clip or any one-shot is.
    bool IsPlaying() const;

    /// Starts the clip again. A source that is disabled or inactive plays nothing.
    void Play();
    void PlayOneShot(const AudioClip* shot, float volumeScale = 1);

    /// These act on the one-shots too.
    void Stop();
    void Pause();
    void UnPause();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }

    bool playOnAwake = false;

private:
    struct OneShot {
        OneShot(PlayableSound& sound, float volumeScale);

        Voice voice;
        float volumeScale;
    };

    bool IsUnderWay() const { return voice && !voice->HasEnded(); }
    void Tune(Voice& each, float volumeScale) const;

    template <class Act>
    void ForEachVoice(Act act);

    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float startPosition = 0;
    std::optional<Voice> voice;
    std::list<OneShot> oneShots;
};

} // namespace vorpel

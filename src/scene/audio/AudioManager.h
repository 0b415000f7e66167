#pragma once

#include "engine/base/Static.h"
#include "scene/audio/AudioPrefabs.h"
#include "scene/audio/AudioVolumeController.h"

namespace vorpel {

/// The game's one player of music and effects. A name that no clip is registered under plays nothing.
class AudioManager final : public Behaviour {
public:
    static void Describe(Class<AudioManager, Behaviour>& c);

    /// The one that woke last.
    static inline Static<Ref<AudioManager>> instance;

    /// A clip whose name has this prefix is preferred to the one without.
    static inline Static<std::string> preName;

    /// Registers the clips of the holder's `AudioClipPrefab`. The first clip of a name stays.
    void AddClips(const GameObject* holder);
    Ref<AudioClip> GetAudioClip(const std::string& name) const;

    /// These overlap. Their volume counts twice: once for the source and once for the shot.
    void PlayEffect(const std::string& name, float volume);
    void StopEffect() { effectOneShotAudioSource->Stop(); }

    void PlayEffectLoop(const std::string& name, float volume);
    void StopEffectLoop() { effectLoopAudioSource->Stop(); }

    /// Replaces what the channel is playing, unless the last effect started on any channel had a higher level.
    void PlayEffectStopPrev(const std::string& name, float volume, int channel, int level);

    /// Crossfades to the track. Does nothing when it is the current one, playing or not.
    void PlayMusic(const std::string& name);
    void PlayMusicWithTime(const std::string& name, float time);

    /// Remembers how far the current track has come, and takes up the new one where it was left.
    void PlayMusicAutoKeepTime(const std::string& name);
    void StopMusic() { currMusicAudioSource->Stop(); }
    float GetMusicCurrentTime() const;

    /// Fade the music out and in. It plays on unheard in between.
    void PauseMusic() { StartSequence(FadeOut()); }
    void RestartMusic() { StartSequence(FadeIn()); }

    /// The player's setting, times the scene's factor, times the rate.
    float SoundVolume() const;
    float EffectVolume() const;

    /// Change and save the player's setting. A new music volume ends every fade.
    void SetSoundVolume(float volume);
    void SetEffectVolume(float volume);

    float RateVolume() const { return mRateVolume; }
    void SetRateVolume(float rate);

    void Awake() override;

    Ref<AudioVolumeController> avController;
    float fadeTime = 2;

private:
    void ApplySoundVolume(float volume);
    void ApplyEffectVolume(float volume);
    void StartEffect(AudioSource& source, const Ref<AudioClip>& clip, float volume) const;

    /// From 0 to 1, for a fade that began at that time.
    float FadeProgress(double startTime) const;
    Sequence Crossfade(Ref<AudioClip> clip);
    Sequence FadeOut();
    Sequence FadeIn();

    float mGlobalVolume = 1;
    float mGlobalEffectVolume = 1;
    float mRateVolume = 1;
    std::map<int, Ref<AudioSource>> effectAudioSources;
    Ref<AudioSource> effectOneShotAudioSource;
    Ref<AudioSource> effectLoopAudioSource;
    ClipMap clipMap;
    Ref<AudioSource> currMusicAudioSource;
    Ref<AudioSource> fadeMusicAudioSource;
    bool bgPause = false;
    int effectLevel = 1;
    std::map<std::string, float> musicTimeKeep;
};

} // namespace vorpel

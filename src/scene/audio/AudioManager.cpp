/*
 * Plays clips by name through audio sources that `Awake` adds to the manager's own object: one for
 * overlapping shots, one for a looped effect and two for music. Effect channels get a source of
 * their own on first use. `AddClips` fills the map that `GetAudioClip` searches, so a clip has to
 * be added before it can be played. Fades run as sequences over many frames and share `bgPause`
 * and the two music pointers. `Crossfade` swaps those pointers, so after the swap
 * `currMusicAudioSource` is the incoming track.
 */
#include "scene/audio/AudioManager.h"

#include "engine/world/PlayerPrefs.h"
#include "engine/world/Required.h"

namespace vorpel {
namespace {

// `Awake` reads the saved settings under these keys and the two `Apply` methods write them. With a
// key renamed, `Awake` would no longer find what was saved under the old one and would start from
// 1.
constexpr const char* musicVolumeKey = "mGlobalVolume";
constexpr const char* effectVolumeKey = "mGlobalEffectVolume";

} // namespace

void AudioManager::Describe(Class<AudioManager, Behaviour>& c) {
    c.Doc(
        "The game's one player of music and sound effects, which plays clips by name; a name that no clip is "
        "registered under plays nothing.");
    c.Method<&AudioManager::AddClips>("AddClips")
        .Doc("holder",
             "Registers the clips of `holder`'s `AudioClipPrefab` by their names; a name registered already keeps its "
             "first clip.");
    c.Method<&AudioManager::GetAudioClip>("GetAudioClip")
        .Doc("name",
             "The clip named `preName` plus `name` if there is one, else the one named `name`; nil if neither is "
             "registered.");
    c.Method<&AudioManager::PlayEffectLoop>("PlayEffectLoop")
        .Doc("name, volume",
             "Loops the clip on the one loop channel in place of what it played, at `volume` times `effectVolume`.");
    c.Method<&AudioManager::StopEffectLoop>("StopEffectLoop").Doc("Stops the looping effect.");
    c.Method<&AudioManager::PlayEffect>("PlayEffect")
        .Doc("name, volume",
             "Plays the clip once, over any others; its `volume` (0–1, times `effectVolume`) counts twice, for the "
             "source and the shot.");
    c.Method<&AudioManager::PlayEffectStopPrev>("PlayEffectStopPrev")
        .Doc("name, volume, channel, level",
             "Plays the clip on `channel` in place of what it plays, unless that still plays and the last such effect "
             "had a higher `level`.");
    c.Method<&AudioManager::StopEffect>("StopEffect").Doc("Stops every effect that `PlayEffect` started.");
    c.Method<&AudioManager::PlayMusic>("PlayMusic")
        .Doc("name",
             "Crossfades to the track over `fadeTime` and loops it; nothing happens when it is the current track, "
             "playing or not.");
    c.Method<&AudioManager::StopMusic>("StopMusic")
        .Doc("Stops the current track, which `PlayMusic` of its name then does not start again.");
    c.Method<&AudioManager::PlayMusicAutoKeepTime>("PlayMusicAutoKeepTime")
        .Doc("name",
             "Remembers how far the current track has come, and starts `name` where it was left, or from its start.");
    c.Method<&AudioManager::GetMusicCurrentTime>("GetMusicCurrentTime")
        .Doc("Seconds into the current track; 0 when there is none.");
    c.Method<&AudioManager::PlayMusicWithTime>("PlayMusicWithTime")
        .Doc("name, time",
             "Runs `PlayMusic(name)`, then moves the current track to `time` seconds, even when `name` was current or "
             "has no clip.");
    c.Method<&AudioManager::PauseMusic>("PauseMusic")
        .Doc("Fades the music out over `fadeTime`; it plays on unheard until `RestartMusic`.");
    c.Method<&AudioManager::RestartMusic>("RestartMusic")
        .Doc("Fades the paused music back in to `soundVolume` over `fadeTime`; does nothing unless paused.");
    c.Field<&AudioManager::instance>("instance").Doc("The manager that woke last, or nil before one has.");
    c.Field<&AudioManager::avController>("avController", Authored | Scripted)
        .Doc("The scene's factors on the player's volumes; reading a volume without it is an error.");
    c.Field<&AudioManager::fadeTime>("fadeTime", Authored)
        .Doc("Seconds that a crossfade, a pause and a restart of the music take; 0 or less switches at once.");
    c.Field<&AudioManager::preName>("preName").Doc(
        "A prefix that `GetAudioClip` tries first, so that a clip named with it is preferred to the one without; empty "
        "at start.");
    c.Property<&AudioManager::SoundVolume, &AudioManager::SetSoundVolume>("soundVolume")
        .Doc(
            "Reads as the player's music setting times the scene's factor times `rateVolume`; assigning saves the "
            "setting and ends every fade.");
    c.Property<&AudioManager::EffectVolume, &AudioManager::SetEffectVolume>("effectVolume")
        .Doc(
            "Reads as the player's effect setting times the scene's factor times `rateVolume`; assigning saves the "
            "setting.");
    c.Property<&AudioManager::RateVolume, &AudioManager::SetRateVolume>("rateVolume")
        .Doc(
            "A factor on both volumes, 1 at start and not saved; assigning it applies it to the music and the looping "
            "effect at once.");
}
VORPEL_REGISTER(AudioManager);

// The other methods use these four sources without a check, so nothing may be played, stopped or
// given a new volume before this has run.
void AudioManager::Awake() {
    *instance = this;
    mGlobalVolume = PlayerPrefs::GetFloat(musicVolumeKey, 1);
    mGlobalEffectVolume = PlayerPrefs::GetFloat(effectVolumeKey, 1);
    effectOneShotAudioSource = &gameObject().AddComponent<AudioSource>();
    effectLoopAudioSource = &gameObject().AddComponent<AudioSource>();
    currMusicAudioSource = &gameObject().AddComponent<AudioSource>();
    fadeMusicAudioSource = &gameObject().AddComponent<AudioSource>();
}

void AudioManager::AddClips(const GameObject* holder) {
    const AudioClipPrefab* prefab = holder ? holder->GetComponent<AudioClipPrefab>() : nullptr;
    if (!prefab) return;
    for (const Ref<AudioClip>& clip : prefab->audioClips) {
        // A clip that has been unloaded no longer holds its name.
        if (clip && !FindClip(clipMap, clip->Name())) clipMap[clip->Name()] = clip;
    }
}

// With the prefix `en_`, the name `hello` is looked up as `en_hello` first and as `hello` only if
// that gives no clip.
Ref<AudioClip> AudioManager::GetAudioClip(const std::string& name) const {
    const Ref<AudioClip> preferred = FindClip(clipMap, *preName + name);
    return preferred ? preferred : FindClip(clipMap, name);
}

// The product is set on the source and then passed again as the scale of the shot. With an effect
// volume of 1 and a `volume` of 0.5, both are 0.5 and the shot is heard at 0.25.
void AudioManager::PlayEffect(const std::string& name, float volume) {
    const Ref<AudioClip> clip = GetAudioClip(name);
    if (!clip) return;
    AudioSource& source = *effectOneShotAudioSource;
    source.SetPitch(1);
    source.SetVolume(EffectVolume() * volume);
    source.PlayOneShot(clip.Get(), source.Volume());
}

void AudioManager::PlayEffectLoop(const std::string& name, float volume) {
    const Ref<AudioClip> clip = GetAudioClip(name);
    if (!clip) return;
    // `StartEffect` leaves looping alone, since the channels of `PlayEffectStopPrev` share it; so
    // the loop is switched on here.
    effectLoopAudioSource->SetLooping(true);
    StartEffect(*effectLoopAudioSource, clip, volume);
}

void AudioManager::PlayEffectStopPrev(const std::string& name, float volume, int channel, int level) {
    const Ref<AudioClip> clip = GetAudioClip(name);
    if (!clip) return;
    // Indexing adds an empty entry for a new channel, and the reference writes the new source back
    // into the map, so each channel makes its source once.
    Ref<AudioSource>& source = effectAudioSources[channel];
    if (!source) source = &gameObject().AddComponent<AudioSource>();
    // `effectLevel` is shared by all channels. After an effect of level 3 has started anywhere,
    // one of level 1 is refused on a channel that still plays, but starts on a silent one. An
    // equal level replaces what plays.
    if (source->IsPlaying() && effectLevel > level) return;
    effectLevel = level;
    StartEffect(*source, clip, volume);
}

void AudioManager::StartEffect(AudioSource& source, const Ref<AudioClip>& clip, float volume) const {
    source.Stop();
    source.SetPitch(1);
    source.SetVolume(EffectVolume() * volume);
    source.SetClip(clip);
    source.Play();
}

// An unregistered name starts no sequence, so the current track plays on undisturbed.
void AudioManager::PlayMusic(const std::string& name) {
    const Ref<AudioClip>& current = currMusicAudioSource->Clip();
    if (current && current->Name() == name) return;
    if (const Ref<AudioClip> clip = GetAudioClip(name)) StartSequence(Crossfade(clip));
}

void AudioManager::PlayMusicWithTime(const std::string& name, float time) {
    PlayMusic(name);
    // The seek has to come after the swap in `Crossfade`; before it, this pointer is still the
    // outgoing track.
    currMusicAudioSource->Seek(time);
}

// The position is stored before `PlayMusic` can swap the sources. A track left at 40 seconds is
// taken up again at 40. If `name` is the current track, the position just stored is found again,
// and the seek leaves it where it is.
void AudioManager::PlayMusicAutoKeepTime(const std::string& name) {
    if (const Ref<AudioClip>& current = currMusicAudioSource->Clip()) {
        musicTimeKeep[current->Name()] = currMusicAudioSource->Position();
    }
    if (const auto kept = musicTimeKeep.find(name); kept != musicTimeKeep.end()) {
        PlayMusicWithTime(name, kept->second);
    } else {
        PlayMusic(name);
    }
}

float AudioManager::GetMusicCurrentTime() const {
    return currMusicAudioSource->Clip() ? currMusicAudioSource->Position() : 0;
}

// A setting of 0.5, a scene factor of 0.8 and a rate of 1 give 0.4. The setters take the bare
// setting, not this product, so a value read here is not one to assign back.
float AudioManager::SoundVolume() const {
    return mGlobalVolume * Required(*this, avController, "avController").musicVolume * mRateVolume;
}

float AudioManager::EffectVolume() const {
    return mGlobalEffectVolume * Required(*this, avController, "avController").effectVolume * mRateVolume;
}

void AudioManager::SetSoundVolume(float volume) {
    if (volume != mGlobalVolume) ApplySoundVolume(volume);
}

void AudioManager::SetEffectVolume(float volume) {
    if (volume != mGlobalEffectVolume) ApplyEffectVolume(volume);
}

// The rate is stored first because both `Apply` methods compute their volume from it. They are
// called directly, as the public setters would return early on an unchanged setting. A new rate
// therefore ends running fades too.
void AudioManager::SetRateVolume(float rate) {
    if (rate == mRateVolume) return;
    mRateVolume = rate;
    ApplyEffectVolume(mGlobalEffectVolume);
    ApplySoundVolume(mGlobalVolume);
}

void AudioManager::ApplySoundVolume(float volume) {
    PlayerPrefs::SetFloat(musicVolumeKey, volume);
    mGlobalVolume = volume;
    // A fade still running would overwrite the volume set below on its next frame.
    StopAllSequences();
    // With its crossfade gone, nothing else would ever stop the old track.
    fadeMusicAudioSource->Stop();
    currMusicAudioSource->SetVolume(SoundVolume());
}

void AudioManager::ApplyEffectVolume(float volume) {
    PlayerPrefs::SetFloat(effectVolumeKey, volume);
    mGlobalEffectVolume = volume;
    // Only the loop is adjusted while it sounds; the shot source and the channels take the new
    // volume when their next effect starts.
    effectLoopAudioSource->SetVolume(EffectVolume());
}

// With a `fadeTime` of 2, a fade begun at 10 seconds stands at 0.25 at 10.5 and stays at 1 from 12
// on. A `fadeTime` of 0 or less gives 1 without dividing, so a fade ends in its first pass, before
// it waits for a frame.
float AudioManager::FadeProgress(double startTime) const {
    return fadeTime > 0 ? Clamp01(static_cast<float>(Time::Exact() - startTime) / fadeTime) : 1;
}

// The clip is taken by value because the sequence outlives the local reference in `PlayMusic`.
Sequence AudioManager::Crossfade(Ref<AudioClip> clip) {
    // Taking a clip stops the paused track, which the fade would otherwise bring back at full volume.
    if (bgPause) {
        currMusicAudioSource->SetClip(clip);
        currMusicAudioSource->SetLooping(true);
    }
    std::swap(currMusicAudioSource, fadeMusicAudioSource);
    currMusicAudioSource->SetClip(clip);
    currMusicAudioSource->SetLooping(true);
    currMusicAudioSource->Play();

    // A later crossfade may swap the sources again while this one runs.
    const double startTime = Time::Exact();
    while (true) {
        const float progress = FadeProgress(startTime);
        // Read anew each frame, so that a change of the scene's factor is followed during the
        // fade. The two volumes add up to `full`: at 0.8 and a progress of 0.25, the new track has
        // 0.2 and the old one 0.6.
        const float full = SoundVolume();
        currMusicAudioSource->SetVolume(progress * full);
        fadeMusicAudioSource->SetVolume(full - progress * full);
        if (progress >= 1) break;
        co_await EndOfFrame{};
    }
    fadeMusicAudioSource->Stop();
}

Sequence AudioManager::FadeOut() {
    // The exchange sets the flag and tells whether it was set before, so a second pause does not
    // start a second fade.
    if (std::exchange(bgPause, true)) co_return;
    const double startTime = Time::Exact();
    // Starting from the volume of the moment avoids a jump when a pause cuts into a fade-in.
    // `RestartMusic` clears `bgPause`, which ends this loop, so the two fades do not both set the
    // volume.
    const float startVolume = currMusicAudioSource->Volume();
    while (bgPause) {
        const float progress = FadeProgress(startTime);
        currMusicAudioSource->SetVolume(startVolume * (1 - progress));
        if (progress >= 1) break;
        co_await EndOfFrame{};
    }
}

Sequence AudioManager::FadeIn() {
    if (!std::exchange(bgPause, false)) co_return;
    const double startTime = Time::Exact();
    const float startVolume = currMusicAudioSource->Volume();
    while (!bgPause) {
        const float progress = FadeProgress(startTime);
        // The target is read each frame, while the start stays fixed at what `FadeOut` had
        // reached.
        currMusicAudioSource->SetVolume(Lerp(startVolume, SoundVolume(), progress));
        if (progress >= 1) break;
        co_await EndOfFrame{};
    }
}

} // namespace vorpel

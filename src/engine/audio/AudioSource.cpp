#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"

namespace vorpel {
namespace {

/// The oldest then gives way, so that a burst of effects cannot take all of the device's voices from the music.
constexpr std::size_t mostOneShots = 64;

} // namespace

void AudioSource::Describe(Class<AudioSource, Behaviour>& c) {
    c.Property<&AudioSource::Clip, &AudioSource::SetClip>("clip", Authored | Scripted);
    c.Property<&AudioSource::Volume, &AudioSource::SetVolume>("volume", Authored | Scripted).Range(0, 1);
    c.Property<&AudioSource::Pitch, &AudioSource::SetPitch>("pitch", Authored | Scripted);
    c.Property<&AudioSource::IsLooping, &AudioSource::SetLooping>("loop", Authored | Scripted);
    c.Field<&AudioSource::playOnAwake>("playOnAwake", Authored | Scripted);
    c.Property<&AudioSource::Position, &AudioSource::Seek>("time");
    c.Property<&AudioSource::IsPlaying>("isPlaying");
    c.Method<&AudioSource::Play>("Play");
    c.Method<&AudioSource::PlayOneShot>("PlayOneShot").Defaults(1);
    c.Method<&AudioSource::Stop>("Stop");
    c.Method<&AudioSource::Pause>("Pause");
    c.Method<&AudioSource::UnPause>("UnPause");
}
VORPEL_REGISTER_ENGINE(AudioSource);

AudioSource::OneShot::OneShot(PlayableSound& sound, float volumeScale)
    : voice(AudioListener::Device(), sound), volumeScale(volumeScale) {}

template <class Act>
void AudioSource::ForEachVoice(Act act) {
    if (voice) act(*voice, 1.0f);
    for (OneShot& shot : oneShots) act(shot.voice, shot.volumeScale);
}

void AudioSource::Tune(Voice& each, float volumeScale) const {
    each.SetVolume(volume * volumeScale);
    each.SetPitch(pitch);
}

void AudioSource::SetClip(Ref<AudioClip> newClip) {
    voice.reset();
    startPosition = 0;
    clip = std::move(newClip);
}

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    ForEachVoice([this](Voice& each, float scale) { Tune(each, scale); });
}

void AudioSource::SetPitch(float newPitch) {
    pitch = newPitch;
    ForEachVoice([this](Voice& each, float scale) { Tune(each, scale); });
}

void AudioSource::SetLooping(bool looping) {
    loop = looping;
    if (voice) voice->SetLooping(loop);
}

float AudioSource::Position() const {
    return IsUnderWay() ? voice->Position() : startPosition;
}

void AudioSource::Seek(float seconds) {
    if (IsUnderWay()) {
        voice->Seek(seconds);
    } else if (clip) {
        startPosition = Clamp(seconds, 0.0f, clip->Length());
    }
}

bool AudioSource::IsPlaying() const {
    return (voice && voice->IsPlaying()) ||
           std::ranges::any_of(oneShots, [](const OneShot& shot) { return shot.voice.IsPlaying(); });
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    voice.emplace(AudioListener::Device(), clip->GetSound());
    Tune(*voice, 1);
    voice->SetLooping(loop);
    voice->Seek(std::exchange(startPosition, 0));
    voice->Play();
}

void AudioSource::PlayOneShot(const AudioClip* shot, float volumeScale) {
    if (!shot || !IsActiveAndEnabled()) return;
    if (oneShots.size() == mostOneShots) oneShots.pop_front();
    Voice& added = oneShots.emplace_back(shot->GetSound(), volumeScale).voice;
    Tune(added, volumeScale);
    added.Play();
}

void AudioSource::Stop() {
    voice.reset();
    oneShots.clear();
    startPosition = 0;
}

void AudioSource::Pause() {
    ForEachVoice([](Voice& each, float) { each.Pause(); });
}

void AudioSource::UnPause() {
    ForEachVoice([](Voice& each, float) { each.Play(); });
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (!clip || !IsUnderWay()) voice.reset();
    oneShots.remove_if([](const OneShot& shot) { return shot.voice.HasEnded(); });
}

} // namespace vorpel

/*
 * Plays a main clip through one optional voice, and one-shots through a list of further voices.
 * Volume and pitch are kept here and pushed to all the voices when they change, while looping
 * concerns the main one alone. A start position is stored for as long as no voice is under way,
 * and the next `Play` uses it up. `Update` lets go of voices that are done.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"

namespace vorpel {
namespace {

/// The oldest then gives way, so that a burst of effects cannot take all of the device's voices from the music.
constexpr std::size_t mostOneShots = 64;

} // namespace

void AudioSource::Describe(Class<AudioSource, Behaviour>& c) {
    c.Doc("Plays one clip, and up to 64 one-shots over it. Its place in space makes no difference to how it sounds.");
    c.Property<&AudioSource::Clip, &AudioSource::SetClip>("clip", Authored | Scripted)
        .Doc("The clip that `Play` plays; setting it stops the one playing, even when it is the same.");
    c.Property<&AudioSource::Volume, &AudioSource::SetVolume>("volume", Authored | Scripted)
        .Range(0, 1)
        .Doc("How loud, from 0 for silence to 1, held in that range; the one-shots take it too.");
    c.Property<&AudioSource::Pitch, &AudioSource::SetPitch>("pitch", Authored | Scripted)
        .Doc(
            "How fast it plays, 1 for as recorded; 2 plays an octave higher in half the time. The device holds it to "
            "0–8.");
    c.Property<&AudioSource::IsLooping, &AudioSource::SetLooping>("loop", Authored | Scripted)
        .Doc("Whether the clip starts again from its beginning when it ends; one-shots never loop.");
    c.Field<&AudioSource::playOnAwake>("playOnAwake", Authored | Scripted)
        .Doc("Whether the clip plays each time the source is enabled, the first time among them.");
    c.Property<&AudioSource::Position, &AudioSource::Seek>("time").Doc(
        "Seconds into the clip; set while it is stopped, it is where the next `Play` begins.");
    c.Property<&AudioSource::IsPlaying>("isPlaying")
        .Doc("True while the clip or any one-shot plays; the listener's global pause leaves it true.");
    c.Method<&AudioSource::Play>("Play").Doc(
        "Starts the clip over, where `time` was set while stopped, else at its start; a disabled or inactive source "
        "plays nothing.");
    c.Method<&AudioSource::PlayOneShot>("PlayOneShot")
        .Defaults(1)
        .Doc("clip, volumeScale",
             "Plays `clip` once over whatever plays, at `volume` times `volumeScale`; nil is ignored.");
    c.Method<&AudioSource::Stop>("Stop").Doc(
        "Stops the clip and every one-shot; the next `Play` starts at the clip's beginning.");
    c.Method<&AudioSource::Pause>("Pause").Doc("Holds the clip and every one-shot where they are, until `UnPause`.");
    c.Method<&AudioSource::UnPause>("UnPause").Doc(
        "Lets the paused clip and one-shots go on from where they were held.");
}
VORPEL_REGISTER_ENGINE(AudioSource);

AudioSource::OneShot::OneShot(PlayableSound& sound, float volumeScale)
    : voice(AudioListener::Device(), sound), volumeScale(volumeScale) {}

template <class Act>
void AudioSource::ForEachVoice(Act act) {
    // The main voice has no scale of its own, so 1 stands in for it.
    if (voice) act(*voice, 1.0f);
    for (OneShot& shot : oneShots) act(shot.voice, shot.volumeScale);
}

void AudioSource::Tune(Voice& each, float volumeScale) const {
    // The scale stays with its one-shot so that the product can be formed anew: at scale 0.5, a
    // source volume of 0.5 gives 0.25, and raising the source to 1 then gives 0.5.
    each.SetVolume(volume * volumeScale);
    each.SetPitch(pitch);
}

void AudioSource::SetClip(Ref<AudioClip> newClip) {
    // The voice plays the old clip's sound, so it goes before the reference to that clip does.
    // One-shots play on.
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
    // Without a voice under way this gives what `Seek` stored, or 0 after a clip has run out,
    // since `Play` resets the stored value.
    return IsUnderWay() ? voice->Position() : startPosition;
}

void AudioSource::Seek(float seconds) {
    if (IsUnderWay()) {
        voice->Seek(seconds);
    } else if (clip) {
        // Held within the clip: 5 seconds into a clip of 3 is stored as 3. With no clip there is
        // no length to hold it to, and the call does nothing.
        startPosition = Clamp(seconds, 0.0f, clip->Length());
    }
}

bool AudioSource::IsPlaying() const {
    return (voice && voice->IsPlaying()) ||
           std::ranges::any_of(oneShots, [](const OneShot& shot) { return shot.voice.IsPlaying(); });
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Replaces a voice that is still playing, which is how the clip starts over. Volume, pitch,
    // loop and position are set before `Play`, so that nothing sounds with other settings.
    voice.emplace(AudioListener::Device(), clip->GetSound());
    Tune(*voice, 1);
    voice->SetLooping(loop);
    // Takes the stored position and leaves 0, so it counts for one start only.
    voice->Seek(std::exchange(startPosition, 0));
    voice->Play();
}

void AudioSource::PlayOneShot(const AudioClip* shot, float volumeScale) {
    if (!shot || !IsActiveAndEnabled()) return;
    // New ones join at the back, so the front is the oldest. The 65th pushes out the first, even
    // if that is still playing.
    if (oneShots.size() == mostOneShots) oneShots.pop_front();
    Voice& added = oneShots.emplace_back(shot->GetSound(), volumeScale).voice;
    Tune(added, volumeScale);
    // `Play` comes after `Tune` here too, so the shot begins at its own volume.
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
    // Applies to every voice there is. After `Stop` there are none, so this cannot bring a stopped
    // clip back.
    ForEachVoice([](Voice& each, float) { each.Play(); });
}

void AudioSource::OnEnable() {
    // `Play` makes its own checks, so a source without a clip is simply left silent.
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (!clip || !IsUnderWay()) voice.reset();
    // Asks whether a shot has ended, not whether it is playing, so that a paused one stays in the
    // list for `UnPause`.
    oneShots.remove_if([](const OneShot& shot) { return shot.voice.HasEnded(); });
}

} // namespace vorpel

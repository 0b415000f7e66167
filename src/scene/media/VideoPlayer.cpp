#include "scene/media/VideoPlayer.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundDevice.h"
#include "scene/audio/AudioManager.h"

namespace vorpel {
namespace {

/// Seconds by which the sound may be off the picture, as after a long frame, before it is put right.
constexpr double mostSoundDrift = 0.2;

} // namespace

void Describe(Class<VideoState>& c) {
    c.Doc("Where a `VideoPlayer` is, from the opening of its clip to its end.");
    c.Constant("NotReady", VideoState::NotReady).Doc("The clip is not yet open, or there is none.");
    c.Constant("Ready", VideoState::Ready)
        .Doc("The clip is open, its first picture is shown, and it has not yet played.");
    c.Constant("End", VideoState::End).Doc("It has played to its end without looping.");
    c.Constant("Playing", VideoState::Playing).Doc("The picture and the sound are running, in real time.");
    c.Constant("Paused", VideoState::Paused).Doc("Held by `Pause`, where `Play` goes on.");
    c.Constant("Stopped", VideoState::Stopped).Doc("Stopped by `Stop`; `Play` starts it at the beginning.");
    c.Constant("Error", VideoState::Error)
        .Doc("The clip could not be opened or decoded; the player does nothing more until a clip is assigned.");
}
VORPEL_REGISTER_ENGINE(VideoState);

void VideoPlayer::Describe(Class<VideoPlayer, Behaviour>& c) {
    c.Doc(
        "Plays a video clip into a raw image in real time, as loud as the music; the clip is opened in the background "
        "and is not ready until then.");
    c.Property<&VideoPlayer::Clip, &VideoPlayer::SetClip>("clip", Authored | Scripted)
        .Doc(
            "The video to play; assigning one, even the same, drops what was open and opens it afresh in the "
            "background.");
    c.Field<&VideoPlayer::target>("target", Authored | Scripted)
        .Doc("The raw image that shows the picture; the one on the player's own object unless set.");
    c.Field<&VideoPlayer::autoPlay>("autoPlay", Authored | Scripted)
        .Doc("When true, plays from the start as soon as the clip is ready.");
    c.Field<&VideoPlayer::loop>("loop", Authored | Scripted)
        .Doc("When true, starts again from the beginning at the end, and `onEnd` is not called.");
    c.Property<&VideoPlayer::Volume, &VideoPlayer::SetVolume>("volume").Doc(
        "The sound's volume from 0 to 1, beyond which it is clamped; taken at `Start` from the music, without whose "
        "`AudioManager` it fails.");
    c.Property<&VideoPlayer::State>("state").Doc(
        "Where the player is: `NotReady` until the clip is open, then `Ready`, `Playing`, `Paused`, `Stopped`, `End` "
        "or `Error`.");
    c.Field<&VideoPlayer::position>("time", Readable)
        .Doc("Seconds into the video, in real time; 0 after a new clip or a restart.");
    c.Property("length", [](VideoPlayer& self) {
         return self.video.decoder ? self.video.decoder->Duration() : 0;
     }).Doc("The video's length in seconds; 0 until it is ready.");
    c.Field<&VideoPlayer::texture>("texture", Readable)
        .Doc("The texture of the video's size that the pictures are written to; nil until the clip is ready.");
    c.Field<&VideoPlayer::onReady>("onReady", Writable)
        .Doc(
            "Called with no arguments once the clip is open and its first picture shown, before `autoPlay` starts it.");
    c.Field<&VideoPlayer::onEnd>("onEnd", Writable)
        .Doc("Called with no arguments when the video has played to its end; never while it loops.");
    c.Field<&VideoPlayer::onError>("onError", Writable)
        .Doc(
            "Called with no arguments when the clip cannot be opened or decoded; the error is logged and `state` is "
            "`Error`.");
    c.Method<&VideoPlayer::Play>("Play").Doc(
        "Goes on after a pause, and otherwise starts at the beginning; does nothing until ready, or after an error.");
    c.Method<&VideoPlayer::PlayFromStart>("PlayFromStart")
        .Doc("Plays from the beginning; does nothing until ready, or after an error.");
    c.Method<&VideoPlayer::Pause>("Pause").Doc(
        "Holds the picture and the sound while playing; `Play` goes on from there.");
    c.Method<&VideoPlayer::Stop>("Stop").Doc("Stops the picture and the sound; `Play` then starts at the beginning.");
}
VORPEL_REGISTER_ENGINE(VideoPlayer);

void VideoPlayer::SetClip(Ref<VideoClip> newClip) {
    Halt(VideoState::NotReady);
    opening = {};
    video = {};
    position = 0;
    clip = std::move(newClip);
}

void VideoPlayer::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    if (voice) voice->SetVolume(volume);
}

void VideoPlayer::Play() {
    if (state == VideoState::Playing) return;
    if (state != VideoState::Paused) return PlayFromStart();
    state = VideoState::Playing;
    if (voice && IsActiveAndEnabled()) voice->Play();
}

void VideoPlayer::PlayFromStart() {
    if (!video.decoder) return;
    Attempt([this] {
        if (std::exchange(position, 0) > 0) video.decoder->Rewind();
        ShowPicture();
        StartSound();
        state = VideoState::Playing;
    });
}

void VideoPlayer::Pause() {
    if (state != VideoState::Playing) return;
    state = VideoState::Paused;
    if (voice) voice->Pause();
}

void VideoPlayer::Stop() {
    if (video.decoder) Halt(VideoState::Stopped);
}

void VideoPlayer::OnEnable() {
    if (voice && state == VideoState::Playing) voice->Play();
}

void VideoPlayer::Start() {
    const Ref<AudioManager>& music = *AudioManager::instance;
    if (!music) throw Error("VideoPlayer on \"{}\" has no AudioManager to take its volume from", Name());
    SetVolume(music->SoundVolume());
}

void VideoPlayer::Update() {
    if (state == VideoState::NotReady) {
        Prepare();
    } else if (state == VideoState::Playing) {
        Advance();
    }
}

void VideoPlayer::OnDisable() {
    if (voice) voice->Pause();
}

VideoPlayer::Video VideoPlayer::Open(VideoFile file) {
    Video opened{.decoder = VideoDecoder::Open(std::move(file))};
    opened.sound = std::make_shared<PlayableSound>(opened.decoder->DecodeSound());
    return opened;
}

void VideoPlayer::Prepare() {
    if (!opening.valid()) {
        if (!clip) return;
        clipName = clip->Name();
        opening = std::async(std::launch::async, Open, clip->file);
        return;
    }
    if (opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;

    const bool isReady = Attempt([this] {
        video = opening.get();
        AudioListener::Device().Prepare(*video.sound);
        texture = Make<Texture2D>(video.decoder->Width(), video.decoder->Height());
        ShowPicture();
    });
    if (!isReady) return;
    state = VideoState::Ready;
    onReady();
    if (IsAlive() && autoPlay && state == VideoState::Ready) Play();
}

void VideoPlayer::Advance() {
    position += Time::UnscaledDelta();
    if (!Attempt([this] { ShowPicture(); })) return;

    const bool hasSoundLeft = position < video.sound->Seconds();
    if (voice && hasSoundLeft && !AudioListener::IsPaused() &&
        std::abs(voice->Position() - position) > mostSoundDrift) {
        voice->Seek(static_cast<float>(position));
    }
    if (hasSoundLeft || !video.decoder->HasEndedBy(position)) return;
    if (loop) return PlayFromStart();
    Halt(VideoState::End);
    onEnd();
}

void VideoPlayer::ShowPicture() {
    const ByteView rows = video.decoder->AdvanceTo(position);
    if (rows.empty() || !texture) return;
    texture->Write({0, 0, video.decoder->Width(), video.decoder->Height()}, rows);
    if (RawImage* image = target ? &*target : gameObject().GetComponent<RawImage>()) image->SetTexture(texture);
}

void VideoPlayer::StartSound() {
    if (video.sound->Frames() == 0) return;
    voice.emplace(AudioListener::Device(), *video.sound);
    voice->SetVolume(volume);
    if (IsActiveAndEnabled()) voice->Play();
}

void VideoPlayer::Halt(VideoState newState) {
    voice.reset();
    state = newState;
}

bool VideoPlayer::Attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("The video \"{}\" cannot be played: {}", clipName, failure.what());
    }
    Halt(VideoState::Error);
    video = {};
    onError();
    return false;
}

} // namespace vorpel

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
    c.Constant("NotReady", VideoState::NotReady);
    c.Constant("Ready", VideoState::Ready);
    c.Constant("End", VideoState::End);
    c.Constant("Playing", VideoState::Playing);
    c.Constant("Paused", VideoState::Paused);
    c.Constant("Stopped", VideoState::Stopped);
    c.Constant("Error", VideoState::Error);
}
VORPEL_REGISTER_ENGINE(VideoState);

void VideoPlayer::Describe(Class<VideoPlayer, Behaviour>& c) {
    c.Property<&VideoPlayer::Clip, &VideoPlayer::SetClip>("clip", Authored | Scripted);
    c.Field<&VideoPlayer::target>("target", Authored | Scripted);
    c.Field<&VideoPlayer::autoPlay>("autoPlay", Authored | Scripted);
    c.Field<&VideoPlayer::loop>("loop", Authored | Scripted);
    c.Property<&VideoPlayer::Volume, &VideoPlayer::SetVolume>("volume");
    c.Property<&VideoPlayer::State>("state");
    c.Field<&VideoPlayer::position>("time", Readable);
    c.Property("length", [](VideoPlayer& self) { return self.video.decoder ? self.video.decoder->Duration() : 0; });
    c.Field<&VideoPlayer::texture>("texture", Readable);
    c.Field<&VideoPlayer::onReady>("onReady", Writable);
    c.Field<&VideoPlayer::onEnd>("onEnd", Writable);
    c.Field<&VideoPlayer::onError>("onError", Writable);
    c.Method<&VideoPlayer::Play>("Play");
    c.Method<&VideoPlayer::PlayFromStart>("PlayFromStart");
    c.Method<&VideoPlayer::Pause>("Pause");
    c.Method<&VideoPlayer::Stop>("Stop");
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

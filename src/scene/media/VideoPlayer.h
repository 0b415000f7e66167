#pragma once

#include <future>

#include "engine/audio/PlayableSound.h"
#include "engine/audio/Voice.h"
#include "engine/object/Callback.h"
#include "engine/render/Texture2D.h"
#include "engine/toolkit/graphics/RawImage.h"
#include "engine/video/VideoClip.h"

namespace vorpel {

enum class VideoState { NotReady, Ready, End, Playing, Paused, Stopped, Error };

void Describe(Class<VideoState>& c);

/// Plays a video clip into a raw image, in real time and as loud as the music. A clip is opened in the background,
/// and the player is not ready until then.
class VideoPlayer final : public Behaviour {
public:
    static void Describe(Class<VideoPlayer, Behaviour>& c);

    const Ref<VideoClip>& Clip() const { return clip; }

    /// Drops the video that it has, even when it is the same one.
    void SetClip(Ref<VideoClip> newClip);

    VideoState State() const { return state; }

    float Volume() const { return volume; }
    void SetVolume(float newVolume);

    // These do nothing until it is ready, or after an error.

    /// Goes on after a pause, and otherwise starts at the beginning.
    void Play();
    void PlayFromStart();
    void Pause();
    void Stop();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    Ref<RawImage> target; ///< By default the one on its own object.
    bool autoPlay = false;
    bool loop = false;

    Callback<void()> onReady;
    Callback<void()> onEnd; ///< Never while it loops.
    Callback<void()> onError;

private:
    struct Video {
        std::unique_ptr<VideoDecoder> decoder;
        std::shared_ptr<PlayableSound> sound;
    };

    static Video Open(VideoFile file);

    void Prepare();
    void Advance();
    void ShowPicture();
    void StartSound();
    void Halt(VideoState newState);

    /// Runs a step that decodes. False when that has failed, and put the player in the error state.
    bool Attempt(const std::function<void()>& step);

    Ref<VideoClip> clip;
    std::string clipName; ///< For errors, which may come after the clip was unloaded.
    VideoState state = VideoState::NotReady;
    float volume = 1;
    double position = 0;
    std::future<Video> opening;
    Video video;
    Ref<Texture2D> texture;
    std::optional<Voice> voice;
};

} // namespace vorpel

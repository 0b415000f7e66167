#pragma once

#include <memory>

namespace vorpel {

class Mixer;
class MixerBuffer;
class PlayableSound;
class SoundDevice;

/// One playing of a sound, which ends with this object at the latest. A voice that the device has no room for has
/// ended from the start.
class Voice {
public:
    /// The voice is silent until `Play`.
    Voice(SoundDevice& device, PlayableSound& sound);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Starts, or goes on after `Pause`.
    void Play();
    void Pause();
    bool IsPlaying() const;
    bool HasEnded() const;

    /// From 0 to 1.
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetLooping(bool looping);

    float Position() const;

    /// A position outside the sound is held to its ends.
    void Seek(float seconds);

private:
    /// Readies OpenAL for a call about this voice; false when there is no voice to ask about.
    bool Select() const;
    int State() const;

    std::shared_ptr<Mixer> mixer;
    std::shared_ptr<MixerBuffer> buffer;
    unsigned source = 0;
    int frames;
    int rate;
};

} // namespace vorpel

#pragma once

#include <memory>
#include <span>

#include <AL/alc.h>

namespace vorpel {

struct Sound;

/// An open OpenAL device with its context. The sound device and its voices share it, so either may end first.
class Mixer {
public:
    /// None when the machine has no sound card.
    static std::shared_ptr<Mixer> OpenSpeakers();

    /// A mixer that runs only when it is asked for samples.
    static std::shared_ptr<Mixer> OpenLoopback(int rate);

    Mixer(ALCdevice* device, ALCcontext* context, int loopbackRate);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Directs the OpenAL calls of the main thread that follow to this mixer.
    void MakeCurrent() const;

    /// Directs the OpenAL calls of this thread to this mixer, until `Leave`. Any thread.
    void Enter() const;
    static void Leave();

    /// 0 for the speakers.
    int LoopbackRate() const { return loopbackRate; }
    void Render(std::span<float> stereo);
    void PauseSpeakers(bool pause);

private:
    ALCdevice* device;
    ALCcontext* context;
    int loopbackRate;
};

/// A sound loaded into a mixer in stereo, which voices of that mixer may share. It keeps the mixer open. Made on any
/// thread.
class MixerBuffer {
public:
    MixerBuffer(std::shared_ptr<Mixer> mixer, const Sound& sound);
    MixerBuffer(const MixerBuffer&) = delete;
    MixerBuffer& operator=(const MixerBuffer&) = delete;
    ~MixerBuffer();

    const Mixer& Owner() const { return *mixer; }
    unsigned Id() const { return id; }

private:
    std::shared_ptr<Mixer> mixer;
    unsigned id = 0;
};

} // namespace vorpel

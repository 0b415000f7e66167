#pragma once

#include <memory>
#include <span>

#include <AL/alc.h>

namespace vorpel {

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

    /// Directs the OpenAL calls that follow to this mixer.
    void MakeCurrent() const;

    /// 0 for the speakers.
    int LoopbackRate() const { return loopbackRate; }
    void Render(std::span<float> stereo);
    void PauseSpeakers(bool pause);

private:
    ALCdevice* device;
    ALCcontext* context;
    int loopbackRate;
};

} // namespace vorpel

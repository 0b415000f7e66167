/*
 * Times 200 starts of a three-minute clip against 200 starts of a one-second clip, with both
 * loaded beforehand, to check that the cost of a start does not grow with the clip's length.
 */
#include "Benchmark.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "support/TestWorld.h"

namespace vorpel {
namespace {

constexpr int rate = 44100;

Ref<AudioClip> ClipOf(int seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds) * rate);
    // The cast wraps what outgrows 16 bits, so the samples vary over the whole range: i = 5 gives
    // 39,595, which is stored as -25,941.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(i * 7919);
    return Make<AudioClip>(Sound{1, rate, std::move(samples)});
}

} // namespace

VORPEL_BENCHMARK(SoundStarts) {
    constexpr int startsARun = 200;
    TestWorld game;
    game.MakeWorld();
    AudioSource& source = TestWorld::Spawn<AudioSource>();
    const auto startsOf = [&](Ref<AudioClip> clip) {
        // As a clip from a package is, it is loaded into the device before it is played.
        AudioListener::Device().Prepare(clip->GetSound());
        // The clip is captured by value, so the returned work keeps its own reference after
        // `startsOf` has returned.
        return [&source, clip] {
            source.SetClip(clip);
            for (int i = 0; i < startsARun; ++i) source.Play();
        };
    };
    // The clips hold 7,938,000 and 44,100 samples, a factor of 180, so a start that copied or
    // scanned its samples would go far beyond the limit of 1.2.
    const std::function<void()> works[] = {startsOf(ClipOf(3 * 60)), startsOf(ClipOf(1))};
    const std::vector<double> costs = BestCostsInTurn(works);
    Report("Sound: starting a three-minute clip", "a one-second clip", costs[0] / costs[1], AtMost(1.2));
}

} // namespace vorpel

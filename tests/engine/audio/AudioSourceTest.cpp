/*
 * Plays clips through audio sources and listens to what is mixed. AudioSources gives the engine a
 * loopback device, drives a source by script and reads levels back with HeardAfter, which both
 * lets time pass and takes the samples. Its tone is 0.5 on the left and -0.25 on the right, so
 * level, side and sign can be told apart. SilentOutput sets no device and looks at the position
 * instead, and SoundFiles covers loading.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"
#include "support/TestAssets.h"

namespace vorpel {
namespace {

class AudioSources : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetGlobal("tone", Make<AudioClip>(SteadySound(1, 0.5f, -0.25f)));
        Run("source = Engine.GameObject('Speaker'):AddComponent(Engine.AudioSource) source.clip = tone");
    }

    // The engine mixes into the device that the test keeps, which is how HeardAfter gets at the
    // samples.
    void Configure(Settings&, Devices& devices) override { devices.Set<SoundDevice>(device); }

    /// The left and right levels that are being mixed after that time.
    Vector2 HeardAfter(double seconds) {
        Advance(seconds);
        const std::vector<float> samples = device->TakeSamples();
        // Samples alternate left and right, so the last two are the newest pair. With nothing
        // mixed, size() - 2 wraps around and at() throws.
        return {samples.at(samples.size() - 2), samples.back()};
    }

    std::shared_ptr<SoundDevice> device = std::make_shared<SoundDevice>(SoundDevice::Output::Loopback);
};

TEST_F(AudioSources, PlayAtTheirVolumeUntilTheClipEnds) {
    Run("source.volume = 0.5 source:Play()");
    EXPECT_THAT(HeardAfter(0.5), Near(Vector2(0.25f, -0.125f)));
    EXPECT_NEAR(Eval<float>("source.time"), 0.5, 1e-3);
    EXPECT_THAT(HeardAfter(0.6), Near(Vector2(0)));
    EXPECT_FALSE(Eval<bool>("source.isPlaying"));

    Run("source.loop = true source.pitch = 2 source.volume = math.huge source:Play()");
    // An infinite volume counts as 1, so the tone's own levels are heard. At pitch 2, 1.2 seconds
    // play 2.4 laps, which leaves the time at 0.4.
    EXPECT_THAT(HeardAfter(1.2), Near(Vector2(0.5f, -0.25f)));
    EXPECT_NEAR(Eval<float>("source.time"), 0.4, 1e-2);
}

TEST_F(AudioSources, PlayMonoAsLoudAsStereo) {
    // 16384 of 32768 is 0.5, and the single channel is heard in full on both sides.
    SetGlobal("mono", Make<AudioClip>(Sound{1, 8000, std::vector<std::int16_t>(8000, 16384)}));
    Run("source:PlayOneShot(mono)");
    EXPECT_THAT(HeardAfter(0.1), Near(Vector2(0.5f)));
}

TEST_F(AudioSources, PlayAClipFromAFileAtOnceOnEveryVoice) {
    const std::string wave(AsText(WaveFile(SteadySound(1, 0.25f, 0.125f))));
    SetGlobal("song", OpenAssets({{"song.wav", wave}})->LoadAsset<AudioClip>("song"));
    Run("source.clip = song source:Play() source:PlayOneShot(Engine.Instantiate(song))");
    EXPECT_THAT(HeardAfter(0.1), Near(Vector2(0.5f, 0.25f)));
    // Playing again replaces the source's own voice but leaves the one shot running, so two voices
    // add up and not three.
    Run("source:Play()");
    EXPECT_THAT(HeardAfter(0.1), Near(Vector2(0.5f, 0.25f)));
}

TEST_F(AudioSources, MixOneShotsThatScaleTheirVolume) {
    Run("source.volume = 0.5 source:PlayOneShot(tone, 0.5) source:PlayOneShot(tone)");
    // The tone's 0.5 times the volume 0.5 is 0.25; the scale of 0.5 halves that for the first
    // shot.
    EXPECT_NEAR(HeardAfter(0.1).x, 0.125 + 0.25, 1e-3);
    EXPECT_TRUE(Eval<bool>("source.isPlaying"));
    Run("source:Stop()");
    EXPECT_NEAR(HeardAfter(0.1).x, 0, 1e-3);

    // A thousand silent voices must not crowd out the one that can be heard.
    Run("source:Play() for i = 1, 1000 do source:PlayOneShot(tone, 0) end");
    EXPECT_NEAR(HeardAfter(0.1).x, 0.25, 1e-3);
}

TEST_F(AudioSources, SeekBeforeAndRightAfterPlay) {
    // The number is the time shown 0.1 seconds after the script. A position set before Play is
    // kept, one before the start counts as 0, and one past the end finishes the clip, which puts
    // the time back to 0.
    const std::pair<const char*, double> cases[] = {
        {"source:Play() source.time = 0.25", 0.35},
        {"source.time = 0.5 source:Play()", 0.6},
        {"source:Play() source.time = -math.huge", 0.1},
        {"source:Play() source.time = math.huge", 0},
    };
    for (const auto& [script, time] : cases) {
        Run(std::string("source:Stop() ") + script);
        Advance(0.1);
        EXPECT_NEAR(Eval<float>("source.time"), time, 1e-3) << script;
    }
}

TEST_F(AudioSources, FallSilent) {
    // Setting the same clip again is enough to stop it. Destroying the tone comes last, because
    // the other rounds still play it.
    for (const char* script :
         {"source.clip = tone", "source:Pause()", "source.enabled = false", "Engine.Destroy(tone)"}) {
        Run("source.enabled = true source:Play()");
        ASSERT_NEAR(HeardAfter(0.1).x, 0.5, 1e-3);
        Run(script);
        EXPECT_NEAR(HeardAfter(0.1).x, 0, 1e-3) << script;
        EXPECT_FALSE(Eval<bool>("source.isPlaying")) << script;
    }
}

TEST_F(AudioSources, WaitOutTheGlobalPause) {
    Run("source:Play()");
    Advance(0.25);
    // The one shot begins during the pause and has to wait as well. Afterwards both tones are
    // heard together, 0.5 + 0.5.
    Run("Engine.AudioListener.pause = true source:PlayOneShot(tone)");
    EXPECT_EQ(HeardAfter(2), Vector2(0));
    EXPECT_NEAR(Eval<float>("source.time"), 0.25, 1e-3);
    Run("Engine.AudioListener.pause = false");
    EXPECT_NEAR(HeardAfter(0.1).x, 1, 1e-3);
}

using SilentOutput = EngineTest;

TEST_F(SilentOutput, KeepsRealTime) {
    auto& source = Spawn<AudioSource>();
    source.SetClip(Make<AudioClip>(SteadySound(1, 1, 1)));
    source.Play();
    // Stops the game's time, which must not hold up the sound.
    Time::SetScale(0);
    Advance(0.5);
    EXPECT_NEAR(source.Position(), 0.5, 1e-2);
    Advance(0.6);
    EXPECT_FALSE(source.IsPlaying());
}

using SoundFiles = EngineTest;

TEST_F(SoundFiles, LoadAsClipsOrAreRefusedByName) {
    const std::string wave(AsText(WaveFile(SteadySound(0.25f, 1, 1))));
    EXPECT_EQ(OpenAssets({{"hit.wav", wave}})->LoadAsset<AudioClip>("hit")->Length(), 0.25f);
    EXPECT_THAT(RefusalOf({{"cut.wav", wave.substr(0, 999)}}),
                testing::AllOf(HasSubstr("cut.wav"), HasSubstr("damaged")));
}

} // namespace
} // namespace vorpel

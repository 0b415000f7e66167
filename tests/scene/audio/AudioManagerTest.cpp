/*
 * Plays music and effects through a loopback device and judges them by the samples that come out.
 * The two test clips sound on opposite sides, so HeardAfter can advance the clock and read both
 * volumes from the last pair of samples. Time is part of each test's state: fades go on from one
 * call to the next, and the expected numbers depend on the steps before. The last tests reach the
 * same manager through clicks and panels instead of scripts.
 */
#include "engine/audio/SoundDevice.h"
#include "engine/toolkit/graphics/RawImage.h"
#include "scene/audio/AudioManager.h"
#include "scene/audio/PlaySound.h"
#include "support/Sounds.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

/// "left" and "right" each sound on one side only, so that a mixed sample tells the volume of both.
class GameAudio : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeManager();
    }

    void Configure(Settings&, Devices& devices) override { devices.Set<SoundDevice>(device); }

    // A test that makes a new world calls this again, because the manager, its clips and the
    // script variable have to be set up there anew.
    void MakeManager() {
        auto& manager = Spawn<AudioManager>("Audio");
        manager.avController = &manager.gameObject().AddComponent<AudioVolumeController>();
        Register("left", {full, 0});
        Register("right", {0, full});
        Run("audio = AudioManager.instance");
    }

    static void Register(const std::string& name, Vector2 level) {
        auto& holder = Spawn<AudioClipPrefab>();
        // The empty first slot checks that AddClips copes with a gap in the list.
        holder.audioClips = {{}, Make<AudioClip>(SteadySound(5, level.x, level.y))};
        holder.audioClips[1]->SetName(name);
        (*AudioManager::instance)->AddClips(&holder.gameObject());
    }

    /// The volumes of the two sides after that time.
    Vector2 HeardAfter(double seconds) {
        Advance(seconds);
        const std::vector<float> samples = device->TakeSamples();
        // Samples alternate between left and right, so the last two are the newest pair. Dividing
        // by the registered level makes 1 the full volume of one clip. With fewer than two
        // samples, at throws instead of reading outside the vector.
        return Vector2(samples.at(samples.size() - 2), samples.back()) / full;
    }

    static auto Volumes(float left, float right) { return Near(Vector2(left, right), 0.02f); }

    // A quarter of full scale leaves room for several sounds to add up without clipping.
    static constexpr float full = 0.25f;
    std::shared_ptr<SoundDevice> device = std::make_shared<SoundDevice>(SoundDevice::Output::Loopback);
};

TEST_F(GameAudio, CrossfadesBetweenTracks) {
    Run("audio:PlayMusic('left')");
    // A fade is linear and takes two seconds, so one second gives half the volume.
    EXPECT_THAT(HeardAfter(1), Volumes(0.5f, 0));
    EXPECT_THAT(HeardAfter(5), Volumes(1, 0));
    // Neither the track already playing nor an unknown name may disturb the music.
    Run("audio:PlayMusic('left') audio:PlayMusic('unknown')");
    EXPECT_THAT(HeardAfter(0.5), Volumes(1, 0));
    Run("audio:PlayMusic('right')");
    // A quarter of the two seconds has passed: the old track is down to 0.75 and the new one up to
    // 0.25. With 1.6 more, 2.1 in all, the fade is over.
    EXPECT_THAT(HeardAfter(0.5), Volumes(0.75f, 0.25f));
    EXPECT_THAT(HeardAfter(1.6), Volumes(0, 1));
    // Stopping is immediate, and asking for the same track directly afterwards leaves silence.
    Run("audio:StopMusic() audio:PlayMusic('right')");
    EXPECT_THAT(HeardAfter(0.5), Volumes(0, 0));
}

TEST_F(GameAudio, EndsOverlappingCrossfadesOnTheNewestTrack) {
    Run("audio:PlayMusic('left')");
    // One frame lets the first fade begin, so that the second overlaps it. When the older one
    // ends, it must not silence the newer track.
    Frames();
    Run("audio:PlayMusic('right')");
    EXPECT_THAT(HeardAfter(2.2), Volumes(0, 1));
}

TEST_F(GameAudio, StopsTheOldTrackWhenTheVolumeChangesInACrossfade) {
    Run("audio:PlayMusic('left')");
    Advance(2.1);
    Run("audio:PlayMusic('right')");
    Advance(0.5);
    // The volume is already 1, so this changes nothing and the crossfade runs on: one second in,
    // both sides are at one half.
    Run("audio.soundVolume = 1");
    EXPECT_THAT(HeardAfter(0.5), Volumes(0.5f, 0.5f));
    // A real change ends the crossfade at once: the old track stops and the new one takes the full
    // 0.8.
    Run("audio.soundVolume = 0.8");
    EXPECT_THAT(HeardAfter(0.1), Volumes(0, 0.8f));
}

TEST_F(GameAudio, FadesOutForAPauseAndBackIn) {
    // Restarting before there is any music has to be harmless.
    Run("audio:RestartMusic() audio:PlayMusic('left')");
    Advance(2.1);
    Run("audio:PauseMusic()");
    EXPECT_THAT(HeardAfter(0.5), Volumes(0.75f, 0));
    // A second pause must not begin the fade again; the volume goes on falling along the same
    // line, from 0.75 to 0.5.
    Run("audio:PauseMusic()");
    EXPECT_THAT(HeardAfter(0.5), Volumes(0.5f, 0));
    Run("audio:RestartMusic()");
    // The way back starts from the volume reached, not from silence: halfway between 0.5 and 1 is
    // 0.75.
    EXPECT_THAT(HeardAfter(1), Volumes(0.75f, 0));

    Run("audio:PauseMusic()");
    EXPECT_THAT(HeardAfter(2.1), Volumes(0, 0));
    // A new track takes over from a finished pause and fades in from nothing, without the paused
    // one.
    Run("audio:PlayMusic('right')");
    EXPECT_THAT(HeardAfter(1), Volumes(0, 0.5f));
}

TEST_F(GameAudio, TakesUpATrackWhereItWasLeft) {
    EXPECT_EQ(Eval<float>("audio:GetMusicCurrentTime()"), 0);
    Run("audio:PlayMusicAutoKeepTime('left')");
    Advance(3);
    Run("audio:PlayMusicAutoKeepTime('right')");
    Advance(1);
    Run("audio:PlayMusicAutoKeepTime('left')");
    // The left track had played for 3 seconds; the second spent on the other one does not count.
    EXPECT_NEAR(Eval<float>("audio:GetMusicCurrentTime()"), 3, 0.02);
}

TEST_F(GameAudio, MultipliesVolumesAndKeepsOnlyThePlayersOwn) {
    (*AudioManager::instance)->avController->effectVolume = 0.5f;
    Run("audio:PlayMusic('left') audio:PlayEffectLoop('right', 0.5)");
    // The effect is multiplied by its own 0.5 and by the controller's 0.5, which gives 0.25.
    EXPECT_THAT(HeardAfter(6), Volumes(1, 0.25f));
    Run("audio.soundVolume = 0.6 audio.effectVolume = 0.8 audio.rateVolume = 0.5");
    // Music is 0.6 * 0.5 = 0.3. The effect is 0.8 * 0.5 * 0.5 = 0.2, so rateVolume acts on music
    // alone.
    EXPECT_THAT(HeardAfter(0.1), Volumes(0.3f, 0.2f));
    EXPECT_THAT(ErrorOf("audio.soundVolume = math.huge"), HasSubstr("AudioManager.soundVolume"));

    // The new world keeps the two volumes set by script, so they have to be stored outside the old
    // one.
    MakeWorld();
    MakeManager();
    EXPECT_THAT(Eval<Vector2>("Engine.Vector2(audio.soundVolume, audio.effectVolume)"), Near(Vector2(0.6f, 0.8f)));
}

TEST_F(GameAudio, PlaysEffectsByNameAndLevel) {
    // A second clip of the same name must not replace the first: "left" goes on sounding on the
    // left side.
    Register("left", {0, full});
    Register("fr_right", {full, full});
    // A clip asked for twice in one frame sounds once, at 0.5. With the prefix, 'right' finds
    // "fr_right", while 'left' has no such variant and falls back to the plain clip. In
    // PlayEffectStopPrev the last number ranks requests that share the third argument: 1 cannot
    // displace 2, but an equal 2 can. A different third argument, 8, sounds beside 7.
    const std::pair<const char*, Vector2> steps[] = {
        {"audio:PlayEffect('left', 0.5) audio:PlayEffect('left', 0.5) audio:PlayEffect('none', 1)", {0.5f, 0}},
        {"audio:StopEffect() AudioManager.preName = 'fr_' audio:PlayEffectLoop('right', 1)", {1, 1}},
        {"audio:PlayEffectLoop('left', 1)", {1, 0}},
        {"audio:StopEffectLoop() AudioManager.preName = '' audio:PlayEffectStopPrev('left', 1, 7, 2)", {1, 0}},
        {"audio:PlayEffectStopPrev('right', 1, 7, 1)", {1, 0}},
        {"audio:PlayEffectStopPrev('right', 1, 7, 2)", {0, 1}},
        {"audio:PlayEffectStopPrev('left', 0.5, 8, 3) audio:PlayEffectStopPrev('left', 1, 7, 2)", {0.5f, 1}},
    };
    // Each step starts with what the one before left sounding, so their order matters.
    for (const auto& [script, heard] : steps) {
        Run(script);
        EXPECT_THAT(HeardAfter(0.1), Volumes(heard.x, heard.y)) << script;
    }
}

TEST_F(GameAudio, NamesAMissingVolumeController) {
    EXPECT_THAT(ErrorOf("audio.avController = nil audio:PlayEffect('left', 1)"),
                HasSubstr("AudioManager on \"Audio\" has no avController"));
}

TEST_F(GameAudio, SoundsAClickAndPassesItUpUnlessAButtonTakesIt) {
    auto& outer = Add<Button>({0, 0, 300, 100});
    SetGlobal("outer", &outer);
    Run("clicks = 0 outer.onClick:AddListener(function() clicks = clicks + 1 end)");
    GameObject& plain = Add<RawImage>({0, 0, 100, 100}, &outer.transform()).gameObject();
    plain.AddComponent<PlaySound>().audioClip = "left";
    GameObject& locked = Add<RawImage>({100, 0, 100, 100}, &outer.transform()).gameObject();
    // A button that is not interactable still takes the click, so it does not reach the outer
    // button.
    locked.AddComponent<Button>().SetInteractable(false);
    auto& sound = locked.AddComponent<PlaySound>();
    sound.audioClip = "left";
    sound.stopPrev = true;

    Click({50, 50});
    EXPECT_THAT(HeardAfter(0.1), Volumes(1, 0));
    Run("audio:StopEffect()");
    Click({150, 50});
    // Without a clip for the disabled state the ordinary one sounds.
    EXPECT_THAT(HeardAfter(0.1), Volumes(1, 0));
    sound.audioClipDisabled = "right";
    Click({150, 50});
    // stopPrev silences the left clip of the click before, so the right one is heard alone.
    EXPECT_THAT(HeardAfter(0.1), Volumes(0, 1));
    // Of the three clicks only the first passed up to the outer button.
    EXPECT_EQ(Eval<int>("clicks"), 1);
}

TEST_F(GameAudio, SoundsAPanelAsItOpensOrBeginsToClose) {
    const auto addPanel = [this](PlaySound::Trigger trigger, bool isAnimated) -> GameObject& {
        const auto author = [&](PlaySound& sound) {
            sound.trigger = trigger;
            sound.audioClip = trigger == PlaySound::Trigger::OnEnable ? "left" : "right";
            if (isAnimated) Spawn<MediatorCloseAnim>("Close", &sound.transform());
        };
        // The settings go in through a callback so that they are there when the panel is enabled;
        // an OnEnable sound needs its clip by then.
        return AddAuthored<PlaySound>({0, 0, 10, 10}, nullptr, author).gameObject();
    };
    addPanel(PlaySound::Trigger::OnEnable, false).SetActive(false);
    addPanel(PlaySound::Trigger::OnDisable, false).SetActive(false);
    EXPECT_THAT(HeardAfter(0.1), Volumes(1, 1));

    Run("audio:StopEffect()");
    GameObject& animated = addPanel(PlaySound::Trigger::OnDisable, true);
    // With a closing animation the sound comes when that begins. Switching the panel off
    // afterwards must not add a second one, which would give 2.
    animated.GetComponentInChildren<MediatorCloseAnim>()->Play({});
    EXPECT_THAT(HeardAfter(0.1), Volumes(0, 1));
    animated.SetActive(false);
    EXPECT_THAT(HeardAfter(0.1), Volumes(0, 1));
}

} // namespace
} // namespace vorpel

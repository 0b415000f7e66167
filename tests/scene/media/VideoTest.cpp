/*
 * Writes a one-second AVI file in memory, plays it through a VideoPlayer and observes both the
 * texture of its RawImage and the samples of a loopback sound device. Load starts the opening,
 * which takes frames, so the tests call AwaitOpening before they look at state, pictures or sound.
 * Some go through MediaPlayerLuaInterface, whose Play takes a callback for the end.
 */
#include "engine/audio/SoundDevice.h"
#include "scene/audio/AudioManager.h"
#include "scene/media/MediaPlayerLuaInterface.h"
#include "support/TestAssets.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

std::string Words(std::initializer_list<std::uint32_t> words) {
    return {reinterpret_cast<const char*>(words.begin()), words.size() * sizeof(std::uint32_t)};
}

// RIFF aligns chunks to even offsets and no pad byte is added here, so bodies need an even length.
std::string RiffChunk(const std::string& id, const std::string& body) {
    return id + Words({static_cast<std::uint32_t>(body.size())}) + body;
}

/// An uncompressed AVI file of one second at half of full loudness. Its ten pictures are 4 by 2 pixels: the bottom row
/// is grey, 20 brighter in each, and the top row black.
std::string TenPictureVideo() {
    constexpr std::uint32_t rate = 44100;
    // Rate 10 over scale 1 gives ten pictures a second; 1 | 24 << 16 packs one plane and 24 bits
    // per pixel into a word.
    const std::string pictures = RiffChunk("strh", "vids" + Words({0, 0, 0, 0, 1, 10, 0, 10, 0, 0, 0, 0, 0})) +
                                 RiffChunk("strf", Words({40, 4, 2, 1 | 24 << 16, 0, 24, 0, 0, 0, 0}));
    const std::string sound = RiffChunk("strh", "auds" + Words({0, 0, 0, 0, 1, rate, 0, rate, 0, 0, 4, 0, 0})) +
                              RiffChunk("strf", Words({1 | 2 << 16, rate, rate * 4, 4 | 16 << 16}));
    const std::string headers = RiffChunk("avih", Words({100000, 0, 0, 0, 10, 0, 2, 0, 4, 2, 0, 0, 0, 0})) +
                                RiffChunk("LIST", "strl" + pictures) + RiffChunk("LIST", "strl" + sound);
    std::string movie;
    for (int i = 0; i < 10; ++i) {
        // Such bitmaps store the bottom row first. Four pixels of three bytes make a row of 12,
        // which needs no padding.
        movie += RiffChunk("00db", std::string(12, static_cast<char>(20 * i)) + std::string(12, 0));
        // A tenth of a second of samples 0x4040, which is 16448 of 32768 and so about half
        // loudness.
        movie += RiffChunk("01wb", std::string(rate * 4 / 10, 0x40));
    }
    return RiffChunk("RIFF", "AVI " + RiffChunk("LIST", "hdrl" + headers) + RiffChunk("LIST", "movi" + movie));
}

class Videos : public UITest {
protected:
    void Configure(Settings&, Devices& devices) override { devices.Set<SoundDevice>(device); }

    void SetUp() override {
        UITest::SetUp();
        const auto author = [](AudioManager& music) { music.avController = &Spawn<AudioVolumeController>(); };
        // With the file at half loudness, this volume makes the 0.25 that the tests listen for.
        AddAuthored<AudioManager>({}, nullptr, author).SetSoundVolume(0.5f);
        player = &Add<RawImage>({0, 0, 40, 20}).gameObject().AddComponent<VideoPlayer>();
        SetGlobal("player", player);
        Run("media = player.gameObject:AddComponent(MediaPlayerLuaInterface) media.ctrl = player ends = ''");
    }

    void Load(const std::string& file) {
        player->SetClip(OpenAssets({{"intro.avi", file}})->LoadAsset<VideoClip>("intro"));
    }

    void AwaitOpening() {
        ASSERT_TRUE(FramesUntil([this] { return player->State() != VideoState::NotReady; }));
    }

    int ShownGrey(int row = 0) {
        return player->gameObject().GetComponent<RawImage>()->GetTexture().As<Texture2D>()->GetPixel(1, row).g;
    }

    float HeardAfter(double seconds) {
        Advance(seconds);
        return device->TakeSamples().back();
    }

    std::shared_ptr<SoundDevice> device = std::make_shared<SoundDevice>(SoundDevice::Output::Loopback);
    Ref<VideoPlayer> player;
};

TEST_F(Videos, PlayToTheirEndCallbackAsLoudAsTheMusic) {
    Load(TenPictureVideo());
    // The second Play replaces the callback of the first, so the end is noted as b alone.
    Run("media:Play(function() ends = ends .. 'a' end) media:Play(function() ends = ends .. 'b' end)");
    AwaitOpening();
    EXPECT_NEAR(HeardAfter(0.55), 0.25, 0.01);
    EXPECT_EQ(Eval<int>("player.state"), 3);
    // 0.55 seconds fall into the picture with index 5, and 5 * 20 = 100.
    EXPECT_EQ(ShownGrey(), 100);
    EXPECT_EQ(ShownGrey(1), 0);

    Advance(0.4);
    EXPECT_EQ(Eval<std::string>("ends"), "");
    EXPECT_NEAR(HeardAfter(0.3), 0, 0.01);
    EXPECT_EQ(Eval<std::string>("ends .. player.state"), "b2");
    EXPECT_EQ(ShownGrey(), 180);

    // Playing after the end starts again with the black first picture. This callback destroys the
    // very player whose end it reports.
    Run("media:Play(function() ends = ends .. 'c' Engine.Destroy(player.gameObject) end)");
    EXPECT_EQ(ShownGrey(), 0);
    Advance(1.2);
    EXPECT_EQ(Eval<std::string>("ends"), "bc");
}

TEST_F(Videos, PauseStopAndLoop) {
    Load(TenPictureVideo());
    AwaitOpening();
    EXPECT_EQ(player->State(), VideoState::Ready);
    Run("player.loop = true player:Play()");
    EXPECT_NEAR(HeardAfter(1.25), 0.25, 0.01);

    Run("player:Pause()");
    EXPECT_NEAR(HeardAfter(1), 0, 0.01);
    EXPECT_EQ(Eval<int>("player.state"), 4);
    Run("player:Play()");
    EXPECT_NEAR(HeardAfter(0.1), 0.25, 0.01);
    // 1.25 seconds reach 0.25 into the second round and the pause adds nothing, so 0.35 shows
    // index 3, hence 60.
    EXPECT_EQ(ShownGrey(), 60);

    Run("player:Stop()");
    EXPECT_NEAR(HeardAfter(0.1), 0, 0.01);
    EXPECT_EQ(Eval<int>("player.state"), 5);
}

TEST_F(Videos, ThatAreDamagedEndInTheErrorState) {
    const std::string whole = TenPictureVideo();
    // The cuts fall into the headers and, after about three pictures, into the movie data. The
    // last file is an FFmpeg playlist that names another file, which must end in the error state
    // too.
    for (const std::string& file : {std::string("no video"), whole.substr(0, 100), whole.substr(0, whole.size() / 3),
                                    std::string("ffconcat version 1.0\nfile other.avi\n")}) {
        Load(file);
        AwaitOpening();
        Run("media:Play(nil)");
        EXPECT_EQ(Eval<int>("player.state"), 6);
        log.ExpectError("The video \"intro\" cannot be played");
    }
    EXPECT_THAT(ErrorOf("media.ctrl = nil media:Play()"), HasSubstr("has no ctrl"));
}

} // namespace
} // namespace vorpel

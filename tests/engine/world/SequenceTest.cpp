/*
 * Tests coroutine sequences by noting the frame number whenever one resumes. A sequence runs at
 * once up to its first wait when it is started, so one started outside a frame can note frame 1 at
 * the earliest. Host supplies the sequences and the callbacks through which a test interrupts
 * them, and the notes show when each wait ended or that the sequence was cut off.
 */
#include "support/EngineTest.h"

namespace vorpel {
namespace {

struct Host : Behaviour {
    Sequence WaitEachWay() {
        Note();
        co_await EndOfFrame{};
        Note();
        co_await EndOfFrame{};
        Note();
        co_await Seconds{0};
        Note();
        co_await Seconds{0.3f};
        Note();
        co_await Tick(2);
        Note();
    }

    Sequence Tick(int count) {
        for (int i = 0; i < count; ++i) {
            co_await NextFrame{};
            Note();
            onTick();
        }
    }

    // The first failure is caught here and noted. The second has no one waiting for it, so it
    // leaves the sequence and must end up in the log.
    Sequence Recover() {
        try {
            co_await Fail();
        } catch (const Error&) {
            Note();
        }
        co_await Fail();
    }

    static Sequence Fail() {
        co_await NextFrame{};
        throw Error("gave up");
    }

    Sequence WaitInRealTime() {
        co_await RealSeconds{0.2f};
        Note();
    }

    // The callback is taken out before the call, so it runs in one update only. Later updates call
    // an empty one.
    void Update() override { std::exchange(onUpdate, nullptr)(); }
    void Note() { frames->push_back(Time::FrameCount()); }

    // Shared, so that a test can still read the notes after the host is destroyed.
    std::shared_ptr<std::vector<int>> frames = std::make_shared<std::vector<int>>();
    Callback<void()> onUpdate;
    Callback<void()> onTick;
};

using Sequences = EngineTest;

TEST_F(Sequences, ResumeInTheFrameThatEachWaitNames) {
    clock->step = 0.1;
    auto& host = Spawn<Host>();
    host.onUpdate = [&] { host.StartSequence(host.WaitEachWay()); };
    Frames(10);
    // Started in frame 1, the first end of frame is still frame 1 and the next is frame 2. Zero
    // seconds still costs a frame, giving 3, and 0.3 seconds at 0.1 a frame gives 6. The ticks
    // note 7 and 8, and the outer sequence goes on within frame 8.
    EXPECT_THAT(*host.frames, ElementsAre(1, 1, 2, 3, 6, 7, 8, 8));
}

TEST_F(Sequences, EndWithTheirHostButNotWithItsSwitch) {
    using Interruption = void (*)(Host&);
    // The number is how many ticks get noted. Disabling the component lets all three happen; the
    // other interruptions leave just the one they came from.
    const std::pair<Interruption, size_t> cases[] = {
        {[](Host& host) { host.SetEnabled(false); }, 3},
        {[](Host& host) { host.StopAllSequences(); }, 1},
        {[](Host& host) { host.gameObject().SetActive(false); }, 1},
        {[](Host& host) { DestroyImmediate(&host); }, 1},
        {[](Host& host) { Destroy(&host.gameObject()); }, 1},
    };
    for (const auto& row : cases) {
        auto& host = Spawn<Host>();
        const auto frames = host.frames;
        host.onTick = [&] { row.first(host); };
        const SequenceHandle handle = host.StartSequence(host.Tick(3));
        Frames(4);
        EXPECT_EQ(frames->size(), row.second);
        EXPECT_FALSE(handle->KeepWaiting());
    }
}

TEST_F(Sequences, EndWithTheirObjectWhoeverHostsThem) {
    auto& owner = Spawn<Host>();
    const auto frames = owner.frames;
    // The sequence runs on the second host but uses the first as its object. Destroying that
    // object must end it, although its host lives on.
    Spawn<Host>().StartSequence(owner.Tick(3));
    Destroy(&owner);
    Frames(4);
    EXPECT_THAT(*frames, ElementsAre(1));
}

TEST_F(Sequences, HandAnExceptionToTheSequenceThatWaitsAndThenToTheLog) {
    auto& host = Spawn<Host>();
    host.StartSequence(host.Recover());
    Frames(3);
    EXPECT_THAT(*host.frames, ElementsAre(1));
    log.ExpectError("gave up");
}

TEST_F(Sequences, CountRealTimeWhileTheGameIsPaused) {
    clock->step = 0.1;
    Time::SetScale(0);
    auto& host = Spawn<Host>();
    host.StartSequence(host.WaitInRealTime());
    Frames(3);
    EXPECT_THAT(*host.frames, ElementsAre(2));
}

TEST_F(Sequences, AreRefusedOnAnInactiveObject) {
    auto& host = Spawn<Host>("Sleeper");
    host.gameObject().SetActive(false);
    // Not even the part before the first wait may run, so there are no notes.
    EXPECT_EQ(host.StartSequence(host.WaitEachWay()), nullptr);
    EXPECT_THAT(*host.frames, IsEmpty());
    log.ExpectError("\"Sleeper\" is inactive");
}

} // namespace
} // namespace vorpel

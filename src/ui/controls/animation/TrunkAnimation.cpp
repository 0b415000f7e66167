/*
 * Gives the UI animations their common time, start-up and waits. `Update` works out the
 * animation's own time step from the frame and the shared `animationClock`, counts the pending
 * waits down by it and passes it to `OnUpdate`, where the derived kinds do their work. `Awake` and
 * `OnEnable` may call `Play`, and the sequences watch `isPlaying` or a wait's remaining time at
 * the end of each frame. A change to the clock reaches all animations at once, as they share one.
 */
#include "ui/controls/animation/TrunkAnimation.h"

#include "engine/base/ScopeExit.h"
#include "engine/world/World.h"

namespace vorpel {

void TrunkAnimation::Describe(Class<TrunkAnimation, Behaviour>& c) {
    c.Doc(
        "The base of the UI animations: it turns the frame time into the animation's own, paused and scaled by the "
        "clock that all of them share.");
    c.Field<&TrunkAnimation::gap>("gap", Authored)
        .Doc(
            "Seconds that each frame counts for the animation when the shared clock is not on real time; 0.017 by "
            "default.");
    c.Field<&TrunkAnimation::isReceivePause>("isReceivePause", Authored | Scripted)
        .Doc("The animation stands still while the shared animation clock is paused.");
    c.Field<&TrunkAnimation::isReceiveTimeScale>("isReceiveTimeScale", Authored | Scripted)
        .Doc("The animation's time is multiplied by the shared animation clock's time scale.");
    c.Field<&TrunkAnimation::unScaleTimeScale>("unScaleTimeScale", Authored | Scripted)
        .Doc(
            "On real time, the animation goes by the frame's unscaled time, so that `Engine.Time.timeScale` leaves it "
            "alone.");
    c.Field<&TrunkAnimation::isAutoPlay>("isAutoPlay", Authored | Scripted)
        .Doc("The animation plays from its start whenever it is enabled in play mode.");
    c.Field<&TrunkAnimation::isPlayAwake>("isPlayAwake", Authored | Scripted)
        .Doc("The animation plays from its start as it wakes, before it is first enabled.");
    c.Field<&TrunkAnimation::repeatCout>("repeatCout", Authored)
        .Doc(
            "How many passes follow the current one when `isLoop` is off; each one played uses one up, and `SetRepeat` "
            "sets it again.");
    c.Property<&TrunkAnimation::IsPlaying>("isPlaying")
        .Doc("True from `Play` until the animation finishes or is stopped.");
    c.Method<&TrunkAnimation::Play>("Play").Doc(
        "Plays the animation from its start: frame 0 of a frame animation or tween, counted from the end when it runs "
        "backward.");
    c.Method<&TrunkAnimation::Stop>("Stop").Doc(
        "Stops the animation where `Stop` of its kind puts it: a frame animation or tween at frame 0, a shake back at "
        "its place.");
    c.Method<&TrunkAnimation::YieldPlay>("YieldPlay")
        .Doc("Plays from the start and gives a wait for `Engine.Yield` that lasts while the animation plays.");
    c.Method<&TrunkAnimation::YiedWaitFinish>("YiedWaitFinish")
        .Doc(
            "A wait for `Engine.Yield` that lasts while the animation plays, checked at each end of a frame; it does "
            "not start it.");
    c.Method<&TrunkAnimation::SetRepeat>("SetRepeat")
        .Doc(
            "count",
            "Makes `count` passes follow the current one before the animation finishes; `isLoop` plays on regardless.");
    c.Method<&TrunkAnimation::Init>("Init").Doc(
        "Runs the animation's one-time preparation, the first time it is called only.");
    c.Method<&TrunkAnimation::OnStart>("OnStart").Doc(
        "Runs the start step of the animation's kind; most kinds do nothing in it.");
    c.Method<&TrunkAnimation::Awake>("Awake").Doc(
        "Plays the animation if `isPlayAwake`; the engine calls it as the component wakes.");
    c.Method<&TrunkAnimation::OnEnable>("OnEnable")
        .Doc("Plays the animation if `isAutoPlay` and the world is playing; the engine calls it on each enabling.");
    c.Method<&TrunkAnimation::Start>("Start").Doc(
        "Runs `OnStart`; the engine calls it before the component's first update.");
    c.Method<&TrunkAnimation::OnDisable>("OnDisable")
        .Doc("Runs the disable step of the component; the engine calls it on each disabling.");
    c.Method<&TrunkAnimation::OnDestroy>("OnDestroy")
        .Doc(
            "Runs the destroy step of the animation's kind, which drops its callbacks; the engine calls it as the "
            "component goes.");
}
VORPEL_REGISTER(TrunkAnimation);

Sequence TrunkAnimation::YieldPlay() {
    // `Play` has to come before the wait, which ends at once when `isPlaying` is false.
    Play();
    co_await YiedWaitFinish();
}

// A replay begun before the next check, such as one from a finish callback, keeps the wait going,
// since it looks at nothing but `isPlaying`.
Sequence TrunkAnimation::YiedWaitFinish() {
    while (isPlaying) co_await EndOfFrame{};
}

// The time left is kept under `id` and counted down in `Update`, so it stands still while the
// animation is paused. Waits that run together on one animation need different ids, because a
// second one with the same id overwrites the first one's time. With 0.05 seconds and steps of
// 0.02, the third update leaves -0.01 and the wait ends.
Sequence TrunkAnimation::WaitTime(float second, std::int64_t id) {
    currentWaitTime[id] = second;
    // The component may go before the sequence does, so the clean-up reaches it through a
    // reference that it can test first.
    const Ref<TrunkAnimation> self = this;
    const ScopeExit forget([&self, &id] {
        if (self) self->currentWaitTime.erase(id);
    });
    while (currentWaitTime[id] > 0) co_await EndOfFrame{};
}

void TrunkAnimation::Init() {
    // The flag is set before `OnInit` runs, so a call to `Init` from inside it does nothing.
    if (!std::exchange(isInit, true)) OnInit();
}

void TrunkAnimation::Awake() {
    if (!isPlayAwake) return;
    // `isAutoPlay` is off while `Play` runs, so an enabling that happens inside it starts no
    // second play. It is restored on leaving, so a later `OnEnable` still plays.
    const bool wasAutoPlay = std::exchange(isAutoPlay, false);
    const ScopeExit restore([&] { isAutoPlay = wasAutoPlay; });
    Play();
}

void TrunkAnimation::OnEnable() {
    if (isAutoPlay && World::IsPlaying()) Play();
}

void TrunkAnimation::Update() {
    // Returning here holds back the waits as well as the animation.
    if (isReceivePause && animationClock->isPaused) return;
    const float delta = DeltaTime() * (isReceiveTimeScale ? animationClock->timeScale : 1);
    // Waits count down whether or not the animation is playing, since `isPlaying` is not tested
    // here.
    for (auto& wait : currentWaitTime) wait.second -= delta;
    OnUpdate(delta);
}

float TrunkAnimation::DeltaTime() const {
    if (animationClock->isRealTime) return unScaleTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // With a `gap` of 0.017, the fixed form counts 0.010 for a frame of 0.010 and 0.017 for one of
    // 0.033. Otherwise each frame counts the whole gap, so the speed follows the frame rate.
    return animationClock->isFixedUnRealTime ? std::min(gap, Time::Delta()) : gap;
}

bool TrunkAnimation::HasTarget(bool isThere, std::string_view what) {
    // One flag serves for all targets, so an animation that lacks two things reports just the
    // first one found missing.
    if (!isThere && !std::exchange(hasReportedTarget, true)) {
        Log::Error("{} on \"{}\" has no {}", Type().name, Name(), what);
    }
    return isThere;
}

} // namespace vorpel

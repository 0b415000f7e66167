#include "ui/controls/animation/TrunkAnimation.h"

#include "engine/base/ScopeExit.h"
#include "engine/world/World.h"

namespace vorpel {

void TrunkAnimation::Describe(Class<TrunkAnimation, Behaviour>& c) {
    c.Field<&TrunkAnimation::gap>("gap", Authored);
    c.Field<&TrunkAnimation::isReceivePause>("isReceivePause", Authored | Scripted);
    c.Field<&TrunkAnimation::isReceiveTimeScale>("isReceiveTimeScale", Authored | Scripted);
    c.Field<&TrunkAnimation::unScaleTimeScale>("unScaleTimeScale", Authored | Scripted);
    c.Field<&TrunkAnimation::isAutoPlay>("isAutoPlay", Authored | Scripted);
    c.Field<&TrunkAnimation::isPlayAwake>("isPlayAwake", Authored | Scripted);
    c.Field<&TrunkAnimation::repeatCout>("repeatCout", Authored);
    c.Property<&TrunkAnimation::IsPlaying>("isPlaying");
    c.Method<&TrunkAnimation::Play>("Play");
    c.Method<&TrunkAnimation::Stop>("Stop");
    c.Method<&TrunkAnimation::YieldPlay>("YieldPlay");
    c.Method<&TrunkAnimation::YiedWaitFinish>("YiedWaitFinish");
    c.Method<&TrunkAnimation::SetRepeat>("SetRepeat");
    c.Method<&TrunkAnimation::Init>("Init");
    c.Method<&TrunkAnimation::OnStart>("OnStart");
    c.Method<&TrunkAnimation::Awake>("Awake");
    c.Method<&TrunkAnimation::OnEnable>("OnEnable");
    c.Method<&TrunkAnimation::Start>("Start");
    c.Method<&TrunkAnimation::OnDisable>("OnDisable");
    c.Method<&TrunkAnimation::OnDestroy>("OnDestroy");
}
VORPEL_REGISTER(TrunkAnimation);

Sequence TrunkAnimation::YieldPlay() {
    Play();
    co_await YiedWaitFinish();
}

Sequence TrunkAnimation::YiedWaitFinish() {
    while (isPlaying) co_await EndOfFrame{};
}

Sequence TrunkAnimation::WaitTime(float second, std::int64_t id) {
    currentWaitTime[id] = second;
    const Ref<TrunkAnimation> self = this;
    const ScopeExit forget([&self, &id] {
        if (self) self->currentWaitTime.erase(id);
    });
    while (currentWaitTime[id] > 0) co_await EndOfFrame{};
}

void TrunkAnimation::Init() {
    if (!std::exchange(isInit, true)) OnInit();
}

void TrunkAnimation::Awake() {
    if (!isPlayAwake) return;
    const bool wasAutoPlay = std::exchange(isAutoPlay, false);
    const ScopeExit restore([&] { isAutoPlay = wasAutoPlay; });
    Play();
}

void TrunkAnimation::OnEnable() {
    if (isAutoPlay && World::IsPlaying()) Play();
}

void TrunkAnimation::Update() {
    if (isReceivePause && animationClock->isPaused) return;
    const float delta = DeltaTime() * (isReceiveTimeScale ? animationClock->timeScale : 1);
    for (auto& wait : currentWaitTime) wait.second -= delta;
    OnUpdate(delta);
}

float TrunkAnimation::DeltaTime() const {
    if (animationClock->isRealTime) return unScaleTimeScale ? Time::UnscaledDelta() : Time::Delta();
    return animationClock->isFixedUnRealTime ? std::min(gap, Time::Delta()) : gap;
}

bool TrunkAnimation::HasTarget(bool isThere, std::string_view what) {
    if (!isThere && !std::exchange(hasReportedTarget, true)) {
        Log::Error("{} on \"{}\" has no {}", Type().name, Name(), what);
    }
    return isThere;
}

} // namespace vorpel

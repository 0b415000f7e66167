#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// The clock that all UI animations share.
struct AnimationClock {
    bool isPaused = false;
    float timeScale = 1;
    bool isRealTime = true;         ///< Otherwise each frame counts an animation's `gap`.
    bool isFixedUnRealTime = false; ///< Then it counts no more than the frame's own time.
    std::int64_t waitId = 0;
};

/// The base of the UI animations. It turns the frame time into the animation's own, and counts its waits down.
class TrunkAnimation : public Behaviour {
public:
    static void Describe(Class<TrunkAnimation, Behaviour>& c);

    static inline Static<AnimationClock> animationClock;

    virtual void Play() {}
    virtual void Stop() {}
    bool IsPlaying() const { return isPlaying; }

    /// Plays, and lasts while it is playing.
    virtual Sequence YieldPlay();
    Sequence YiedWaitFinish();

    /// Ends at the first end of a frame by which the animation's own time has advanced that far.
    Sequence WaitTime(float second, std::int64_t id);

    /// How many passes follow the current one.
    void SetRepeat(int count) { repeatCout = count; }

    /// Runs `OnInit`, the first time only.
    void Init();
    virtual void OnInit() {}
    virtual void OnStart() {}

    void Awake() override;
    void OnEnable() override;
    void Start() override { OnStart(); }
    void Update() final;

    float gap = 0.017f;
    bool isReceivePause = true;
    bool isReceiveTimeScale = true;
    bool unScaleTimeScale = true; ///< Goes by the unscaled frame time.
    bool isAutoPlay = false;      ///< Plays whenever it is enabled.
    bool isPlayAwake = false;

protected:
    virtual void OnUpdate(float /*deltaTime*/) {}

    /// Whether what the animation drives is there. If not, it says so once, and the animation runs on without it.
    bool HasTarget(bool isThere, std::string_view what);

    bool isPlaying = false;
    int repeatCout = 0;

private:
    float DeltaTime() const;

    std::map<std::int64_t, float> currentWaitTime;
    bool isInit = false;
    bool hasReportedTarget = false;
};

} // namespace vorpel

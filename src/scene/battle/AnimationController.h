#pragma once

#include <unordered_map>

#include "engine/animation/Animator.h"
#include "scene/battle/IAnimation.h"

namespace vorpel {

/// Animates a unit through its animator. It asks for a state by putting the state's code into the parameter
/// "nextStatus"; once the animator has really entered that state, "curStatus" follows and the speed takes effect.
class AnimationController final : public Behaviour, public IAnimation {
public:
    static void Describe(Class<AnimationController, Behaviour>& c);

    /// A state and its code. The state's clip has the same name.
    struct KeyVal {
        static void Describe(Class<KeyVal>& c);

        std::string name;
        int val = 0;
    };

    void EnableAnimation() override;
    void DisableAnimation() override;
    float Play(const std::string& clipName, float speed) override;
    float Play(const std::string& clipName) { return Play(clipName, 1); }
    Sequence YieldPlay(std::string clipName) override;
    float GetLength(const std::string& clipName) const override;

    void PlayNowState();
    bool HasState(const std::string& clipName) const { return clipMap.contains(clipName); }

    /// Going on sets the speed to 1, whatever the state was asked for with.
    void Pause(bool paused);

    /// The animator's parameters of the same names: the code of the state entered last, and of the state asked for.
    int CurStatus() const;
    void SetCurStatus(int code);
    int NextStatus() const;
    void SetNextStatus(int code);

    void Awake() override;
    void OnEnable() override { nowState.reset(); }
    void Update() override;

    std::vector<KeyVal> nameCodeList;
    Ref<Animator> animator;

private:
    Animator& GetAnimator() const;

    std::optional<std::string> nowState;
    bool pause = false;
    std::unordered_map<std::string, Ref<AnimationClip>> clipMap;
    std::unordered_map<std::string, int> nameCodeMap;
    std::unordered_map<int, std::string> codeNameMap;
    std::unordered_map<std::string, float> aniSpeedMap;
};

} // namespace vorpel

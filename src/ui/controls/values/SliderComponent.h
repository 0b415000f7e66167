#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

class Slider;
class Text;
class TImage;

enum class ProgressType {
    Progress, ///< "12.3k/20.0k"
    Percent,  ///< "62%"
};

/// A progress bar that can run to its value, through any number of level-ups. Its label shows that value at once.
class SliderComponent final : public Behaviour {
public:
    static void Describe(Class<SliderComponent, Behaviour>& c);

    /// What the bar shows at this moment.
    float GetValue() const;
    void SetValue(float value);

    /// The bar fills and starts again `lv` times on its way, and `callback` hears of each.
    void LevelUpAnim(float value, float min, float max, int lv, Callback<void()> callback);

    /// Without running. `callback` hears of this and of every later change that is made at once.
    void LevelUpDir(float value, float min, float max, Callback<void()> callback);

    void Update() override;

    Ref<Slider> slider;
    bool isTween = false;
    bool forceSpeed = false; ///< `timeGap` is a speed, in units a second.
    float timeGap = 0.5f;    ///< How many seconds a run takes.
    Ref<Text> progressText;
    ProgressType progressType = ProgressType::Percent;

    // Only carried, for scripts.
    Ref<TImage> fill;
    float realValue = -1;

private:
    static constexpr float noTarget = -1;

    Slider& Bar() const;
    void SetBounds(float min, float max);
    void JumpTo(float value);
    float SpeedTo(float value) const;
    void RunToLevelUp(float next);
    void RunToTarget(float next);
    void RefreshLabel();

    float speed = 0.02f;
    float targetValue = noTarget;
    int deltaLevel = 0; ///< The level-ups that are still to come.
    Callback<void()> AnimCallback;
    Callback<void()> DirCallback;
    float _value = 0;
};

} // namespace vorpel

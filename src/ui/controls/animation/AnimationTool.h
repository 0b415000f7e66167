#pragma once

#include "core/registry/SingtonMng.h"
#include "ui/controls/animation/TrunkAnimation.h"

namespace vorpel {

/// Fades and scales objects in and out, with one tween of each kind an object. Each `Yield` operation is a sequence,
/// which ends at once for a missing object; its plain namesake starts it on the singleton.
class AnimationTool final : public TrunkAnimation, public ISington {
public:
    using Target = Ref<GameObject>;

    static AnimationTool& instance() { return SingtonMng::GetMono<AnimationTool>(); }
    void SingtonInit() override {}

    template <class T>
    static T& CheckComponent(GameObject& o) {
        return o.GetOrAddComponent<T>();
    }

    /// Waits on the animation clock.
    static Sequence Wait(float time);

    static void TranslateTo(Transform& t, const Vector3& p) { t.SetLocalPosition(p); }
    static void TranslateTo(GameObject& o, const Vector3& p) { TranslateTo(o.transform(), p); }
    static void RotateTo(Transform& t, const Vector3& p) { t.SetLocalEulerAngles(p); }
    static void RotateTo(GameObject& o, const Vector3& p) { RotateTo(o.transform(), p); }

    static Sequence YieldPlayNShow(Ref<TrunkAnimation> script);
    static Sequence YieldPlayNHide(Ref<TrunkAnimation> script);
    static Sequence YieldPlayNDestroy(Ref<TrunkAnimation> script);

    static Sequence YieldShowObjectWithAlpha(Target o, float duration);
    static Sequence YieldHideObjectWithAlpha(Target o, float duration);
    static Sequence YieldDestroyObjectWithAlpha(Target o, float duration);
    static Sequence YieldAlpha(Target o, float duration, float from, float to);

    static Sequence YieldShowObjectWithScale(Target o, float duration, float from, float to);
    /// Leaves the hidden object at the scale `from`.
    static Sequence YieldHideObjectWithScale(Target o, float duration, float from, float to);
    static Sequence YieldDestroyObjectWithScale(Target o, float duration, float from, float to);
    /// A `from` of -1 stands for the object's own scale.
    static Sequence YieldScale(Target o, float duration, float to, float from);

    static void PlayNShow(TrunkAnimation* script) { Host(YieldPlayNShow(script)); }
    static void PlayNHide(TrunkAnimation* script) { Host(YieldPlayNHide(script)); }
    static void PlayNDestroy(TrunkAnimation* script) { Host(YieldPlayNDestroy(script)); }

    static void ShowObjectWithAlpha(GameObject* o, float duration) { Host(YieldShowObjectWithAlpha(o, duration)); }
    static void HideObjectWithAlpha(GameObject* o, float duration) { Host(YieldHideObjectWithAlpha(o, duration)); }
    static void DestroyObjectWithAlpha(GameObject* o, float duration);
    /// Plays at once, without a sequence.
    static void Alpha(GameObject* o, float duration, float from, float to);

    static void ShowObjectWithScale(GameObject* o, float duration, float from, float to);
    static void HideObjectWithScale(GameObject* o, float duration, float from, float to);
    static void DestroyObjectWithScale(GameObject* o, float duration, float from, float to);
    static void Scale(GameObject* o, float duration, float to, float from) { Host(YieldScale(o, duration, to, from)); }

private:
    static void Host(Sequence sequence) { instance().StartSequence(std::move(sequence)); }
};

} // namespace vorpel

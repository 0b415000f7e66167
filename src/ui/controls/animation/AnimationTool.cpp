/*
 * Builds fades and scalings in layers. `Fading` and `Scaling` set up the object's tween through
 * `Prepared`; the `YieldPlayN...` sequences activate the tween's object, play to the end and then
 * leave, hide or destroy it; the named operations join the two. A missing object becomes a null
 * tween, which the playing sequences test for, so they end without playing. The plain functions
 * hand the same sequences to `Host`, except `Alpha`, which plays directly.
 */
#include "ui/controls/animation/AnimationTool.h"

#include "ui/controls/animation/GraphicTweens.h"
#include "ui/controls/animation/TransformTweens.h"

namespace vorpel {
namespace {

// The tween is reused when the object has one, so a second call overwrites the ends and the
// duration of one still running; its other settings stay as they were.
template <class Animation, class Property>
Ref<TrunkAnimation> Prepared(const Ref<GameObject>& o, float duration, Property from, Property to) {
    if (!o) return nullptr;
    auto& tween = AnimationTool::CheckComponent<Animation>(*o);
    tween.from = from;
    tween.to = to;
    tween.duration = duration;
    return &tween;
}

Ref<TrunkAnimation> Fading(const Ref<GameObject>& o, float duration, float from, float to) {
    return Prepared<AlphaAnimation>(o, duration, from, to);
}

Ref<TrunkAnimation> Scaling(const Ref<GameObject>& o, float duration, float from, float to) {
    return Prepared<ScaleAnimation>(o, duration, Vector3(from, from, 1), Vector3(to, to, 1));
}

Sequence PlayToEnd(Ref<TrunkAnimation> script) {
    if (script) co_await script->YieldPlay();
}

} // namespace

Sequence AnimationTool::Wait(float time) {
    const SequenceHandle wait = instance().StartSequence(instance().WaitTime(time, ++animationClock->waitId));
    // Not by awaiting the handle, which would cost a frame: the wait ends at the end of one.
    while (wait && wait->KeepWaiting()) co_await EndOfFrame{};
}

Sequence AnimationTool::YieldPlayNShow(Ref<TrunkAnimation> script) {
    if (script) script->gameObject().SetActive(true);
    co_await PlayToEnd(script);
}

Sequence AnimationTool::YieldPlayNHide(Ref<TrunkAnimation> script) {
    co_await YieldPlayNShow(script);
    if (script) script->gameObject().SetActive(false);
}

Sequence AnimationTool::YieldPlayNDestroy(Ref<TrunkAnimation> script) {
    co_await YieldPlayNShow(script);
    if (script) Destroy(&script->gameObject());
}

Sequence AnimationTool::YieldShowObjectWithAlpha(Target o, float duration) {
    co_await YieldPlayNShow(Fading(o, duration, 0, 1));
}

Sequence AnimationTool::YieldHideObjectWithAlpha(Target o, float duration) {
    co_await YieldPlayNHide(Fading(o, duration, 1, 0));
}

Sequence AnimationTool::YieldDestroyObjectWithAlpha(Target o, float duration) {
    co_await YieldPlayNDestroy(Fading(o, duration, 1, 0));
}

Sequence AnimationTool::YieldAlpha(Target o, float duration, float from, float to) {
    co_await PlayToEnd(Fading(o, duration, from, to));
}

Sequence AnimationTool::YieldShowObjectWithScale(Target o, float duration, float from, float to) {
    co_await YieldPlayNShow(Scaling(o, duration, from, to));
}

Sequence AnimationTool::YieldHideObjectWithScale(Target o, float duration, float from, float to) {
    co_await YieldPlayNHide(Scaling(o, duration, from, to));
    // Hiding from 1 to 0 ends at scale 0; putting `from` back means that a plain `SetActive(true)`
    // later shows the object at scale 1. `o` is tested here because a null one passes straight
    // through the await above.
    if (o) o->transform().SetLocalScale({from, from, 1});
}

Sequence AnimationTool::YieldDestroyObjectWithScale(Target o, float duration, float from, float to) {
    co_await YieldPlayNDestroy(Scaling(o, duration, from, to));
}

Sequence AnimationTool::YieldScale(Target o, float duration, float to, float from) {
    // Only x is read, and it serves for y as well: an object at 0.8 with `to` 1 grows from (0.8,
    // 0.8, 1) to (1, 1, 1).
    const float start = o && from == -1 ? o->transform().LocalScale().x : from;
    co_await PlayToEnd(Scaling(o, duration, start, to));
}

void AnimationTool::DestroyObjectWithAlpha(GameObject* o, float duration) {
    Host(YieldDestroyObjectWithAlpha(o, duration));
}

void AnimationTool::Alpha(GameObject* o, float duration, float from, float to) {
    if (!o) return;
    CheckComponent<AlphaAnimation>(*o).Stop(0);
    // `Fading` gives null only for a null object, which the test above has ruled out, so its
    // result is used without a check.
    Fading(o, duration, from, to)->Play();
}

void AnimationTool::ShowObjectWithScale(GameObject* o, float duration, float from, float to) {
    Host(YieldShowObjectWithScale(o, duration, from, to));
}

void AnimationTool::HideObjectWithScale(GameObject* o, float duration, float from, float to) {
    Host(YieldHideObjectWithScale(o, duration, from, to));
}

void AnimationTool::DestroyObjectWithScale(GameObject* o, float duration, float from, float to) {
    Host(YieldDestroyObjectWithScale(o, duration, from, to));
}

} // namespace vorpel

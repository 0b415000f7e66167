/*
 * Adds a scaling and a fading tween to its object at `Start` and plays both at once, over the same
 * duration.
 */
#include "ui/controls/animation/PopupAnim.h"

#include "engine/toolkit/canvas/CanvasGroup.h"
#include "ui/controls/animation/GraphicTweens.h"
#include "ui/controls/animation/TransformTweens.h"

namespace vorpel {
namespace {

constexpr float popupDuration = 0.3f;

template <class Animation, class Property>
void AddEntrance(GameObject& object, Property from, Property to) {
    auto& tween = object.AddComponent<Animation>();
    tween.isAutoPlay = true;
    tween.duration = popupDuration;
    tween.from = from;
    tween.to = to;
    // Comes last, so that the first step already has the ends and the duration.
    tween.Play();
}

} // namespace

void PopupAnim::Describe(Class<PopupAnim, Behaviour>& c) {
    c.Doc(
        "Makes its object grow from half size and fade in over 0.3 seconds whenever it is shown, with tweens that it "
        "adds as it starts.");
}
VORPEL_REGISTER(PopupAnim);

void PopupAnim::Start() {
    // Must come before the fade, whose tween takes the first canvas group on the object or below
    // it and could otherwise settle on a child's.
    gameObject().GetOrAddComponent<CanvasGroup>();
    AddEntrance<ScaleAnimation>(gameObject(), Vector3(0.5f), Vector3(1));
    AddEntrance<AlphaAnimation>(gameObject(), 0.0f, 1.0f);
}

} // namespace vorpel

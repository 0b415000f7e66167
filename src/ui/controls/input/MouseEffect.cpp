/*
 * Starts a sequence for each press that takes a copy from the pool, shows it at the pressed point
 * and puts it back. A copy returns to the pool only when its sequence ends, so presses in quick
 * succession show separate copies.
 */
#include "ui/controls/input/MouseEffect.h"

#include "engine/base/ScopeExit.h"
#include "engine/device/Input.h"
#include "engine/toolkit/base/ScreenPoints.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "engine/world/Required.h"

namespace vorpel {
namespace {

constexpr float tapEffectSeconds = 0.5f;

} // namespace

void MouseEffect::Describe(Class<MouseEffect, Behaviour>& c) {
    c.Doc(
        "Shows a copy of `follow` for half a second wherever the player presses, at the press's place on the canvas "
        "above.");
    c.Field<&MouseEffect::follow>("follow", Authored)
        .Doc("The effect that is copied beside itself for each press; copies are kept for reuse.");
}
VORPEL_REGISTER(MouseEffect);

void MouseEffect::Update() {
    if (!Input::GetMouseButtonDown(Input::primaryButton)) return;
    if (!_canvas) _canvas = gameObject().GetComponentInParent<Canvas>();
    Canvas& canvas = Required(*this, _canvas, "canvas");
    const auto point = ScreenPointToLocalPoint(canvas.transform(), Input::MousePosition(), canvas.EventCamera());
    if (point) StartSequence(ShowAt(*point));
}

Ref<GameObject> MouseEffect::MakeEffect() {
    RectTransform& original = Required(*this, follow, "follow");
    const Ref<GameObject> effect = Instantiate(original.gameObject(), original.Parent());
    // The copy brings the original's transform with it, so scale, rotation and position are set to
    // neutral values; `ShowAt` then sets the place for each use.
    effect->transform().SetLocalScale(Vector3(1));
    effect->transform().SetLocalEulerAngles(Vector3(0));
    effect->transform().SetLocalPosition(Vector3(0));
    return effect;
}

Sequence MouseEffect::ShowAt(Vector2 position) {
    // An empty reference from the pool is skipped, and the next one is asked for.
    Ref<GameObject> effect;
    while (!effect) effect = pool.Get();

    // Also when the sequence is cut short, or the effect would stay for good.
    const Ref<MouseEffect> self = this;
    // Both references are tested because the copy or this component may be gone by the time the
    // sequence ends. The copy is hidden before it becomes available for another press.
    const ScopeExit<std::function<void()>> putAway([&effect, &self] {
        if (effect) effect->SetActive(false);
        if (effect && self) self->pool.PushBack(effect);
    });

    // Placed while still inactive, so that a reused copy does not appear at its former place
    // first.
    effect->transform().AsRect()->SetAnchoredPosition(position);
    effect->SetActive(true);
    co_await Seconds{tapEffectSeconds};
}

} // namespace vorpel

#include "scene/visuals/EffectReference.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/toolkit/canvas/Canvas.h"

namespace vorpel {
namespace {

constexpr float shortestDelay = 0.001f;

std::string DestroyedMessage() {
    return "EffectReference is null，该对象已经被释放";
}

void SpreadLayer(GameObject& root, int layer, bool includeInactive) {
    root.Visit(includeInactive, [layer](GameObject& each) {
        each.SetLayer(layer);
        return true;
    });
}

} // namespace

void EffectReference::Describe(Class<EffectReference, Behaviour>& c) {
    c.Field<&EffectReference::refer>("refer", Authored | Scripted);
    c.Field<&EffectReference::_instance>("_instance");
    c.Field<&EffectReference::createEvent>("createEvent", Writable);
    c.Field<&EffectReference::delay>("delay", Authored | Scripted);
    c.Field<&EffectReference::isForceLayer>("isForceLayer", Authored | Scripted);
    c.Field<&EffectReference::layerName>("layerName", Authored | Scripted);
    c.Field<&EffectReference::isForceOrder>("isForceOrder", Authored | Scripted);
    c.Field<&EffectReference::forceOrder>("forceOrder", Authored | Scripted);
    c.Field<&EffectReference::autoOrder>("autoOrder", Authored | Scripted);
    c.Field<&EffectReference::startAutoOrder>("startAutoOrder", Authored | Scripted);
    c.Property<&EffectReference::Instance>("instance");
    c.Property<&EffectReference::ChildrenAnimator>("childrenAnimator");
    c.Property<&EffectReference::ChildrenAnimation>("childrenAnimation");
    c.Property<&DestroyedMessage>("destroyedMessage", ByName);
    c.Method<&EffectReference::SetChildrenActive>("SetChildrenActive");
}
VORPEL_REGISTER(EffectReference);

void EffectReference::SetLayer(Transform& root, const std::string& name) {
    const int layer = Layers::FromName(name);
    for (EffectReference* reference : root.gameObject().GetComponentsInChildren<EffectReference>(true)) {
        if (!reference->layerName.value_or("").empty()) continue;
        reference->layerName = name;
        reference->isForceLayer = true;
    }
    SpreadLayer(root.gameObject(), layer, true);
}

Ref<GameObject> EffectReference::Instance() {
    if (!refer) Log::Error("EffectReference.refer({})  is null", Name());
    if (IsDying() || gameObject().IsDying()) throw Error(DestroyedMessage());
    CreateIfMissing();
    return _instance;
}

void EffectReference::SetChildrenActive(bool value) {
    childrenActive = value;
    if (const Ref<GameObject> effect = Instance()) effect->SetActive(value);
}

template <class T>
Ref<T> EffectReference::FindOnce(Ref<T>& found) {
    if (const Ref<GameObject> effect = found ? nullptr : Instance()) found = effect->GetComponentInChildren<T>();
    return found;
}

Ref<Animator> EffectReference::ChildrenAnimator() {
    return FindOnce(_animator);
}

Ref<Animation> EffectReference::ChildrenAnimation() {
    return FindOnce(_animation);
}

void EffectReference::OnEnable() {
    StartSequence(ShowLater());
}

void EffectReference::OnDisable() {
    StopAllSequences();
    // Forgotten at once: the effect lasts until the end of the frame, and the next enable may come before that.
    Destroy(std::exchange(_instance, nullptr));
    _animator = nullptr;
    _animation = nullptr;
}

Sequence EffectReference::ShowLater() {
    co_await EndOfFrame{};
    CreateIfMissing();
    if (delay >= shortestDelay) {
        co_await Seconds{delay};
    } else {
        co_await EndOfFrame{};
    }
    if (_instance) _instance->SetActive(true);
    if (_instance && childrenActive) _instance->SetActive(*childrenActive);
}

void EffectReference::CreateIfMissing() {
    if (_instance || !refer) return;
    _instance = Instantiate(*refer, &transform());
    GameObject& effect = *_instance;
    SpreadLayer(effect, gameObject().Layer(), false);
    effect.SetActive(false);
    if (isForceLayer) SetLayer(effect.transform(), layerName.value_or(""));
    Sort(effect);
    createEvent();
}

void EffectReference::Sort(GameObject& effect) {
    auto* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas || (!isForceOrder && !autoOrder)) return;
    const double base = canvas->RootCanvas().SortingOrder();
    for (Renderer* renderer : effect.GetComponentsInChildren<Renderer>(true)) {
        renderer->sortingOrder =
            ToInt(isForceOrder ? base + forceOrder : base + renderer->sortingOrder - startAutoOrder);
    }
}

} // namespace vorpel

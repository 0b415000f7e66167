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
    c.Doc(
        "Makes an effect from a template below its object a frame after it is enabled, sorted among the UI; disabling "
        "it destroys the effect.");
    c.Field<&EffectReference::refer>("refer", Authored | Scripted)
        .Doc(
            "The template that the effect is cloned from; nil makes no effect, and reading `instance` then logs an "
            "error.");
    c.Field<&EffectReference::_instance>("_instance")
        .Doc(
            "The effect as made, hidden until it shows; nil before it is made and from the moment the reference is "
            "disabled.");
    c.Field<&EffectReference::createEvent>("createEvent", Writable)
        .Doc("Called with no arguments each time an effect is made, before it shows; set it from a script.");
    c.Field<&EffectReference::delay>("delay", Authored | Scripted)
        .Doc(
            "Seconds that a made effect stays hidden after the frame of its making; below 0.001 it shows a frame "
            "later.");
    c.Field<&EffectReference::isForceLayer>("isForceLayer", Authored | Scripted)
        .Doc("When true, the effect and everything below it go on the layer `layerName` as it is made.");
    c.Field<&EffectReference::layerName>("layerName", Authored | Scripted)
        .Doc("The name of the layer that `isForceLayer` puts the effect on.");
    c.Field<&EffectReference::isForceOrder>("isForceOrder", Authored | Scripted)
        .Doc(
            "Under a canvas, gives every renderer of the effect the root canvas's sorting order plus `forceOrder`; "
            "wins over `autoOrder`.");
    c.Field<&EffectReference::forceOrder>("forceOrder", Authored | Scripted)
        .Doc(
            "The sorting order above the root canvas's that `isForceOrder` gives the effect's renderers; "
            "`SetRendererQueue` sets it too.");
    c.Field<&EffectReference::autoOrder>("autoOrder", Authored | Scripted)
        .Doc(
            "Under a canvas, moves each renderer's authored order so that `startAutoOrder` lands on the root canvas's "
            "order.");
    c.Field<&EffectReference::startAutoOrder>("startAutoOrder", Authored | Scripted)
        .Doc(
            "The authored sorting order that `autoOrder` puts on the root canvas's; a renderer authored 2 above it is "
            "drawn 2 above.");
    c.Property<&EffectReference::Instance>("instance")
        .Doc(
            "The effect, made now (hidden) if it was not yet; nil without `refer`. Reading it on a destroyed reference "
            "is an error.");
    c.Property<&EffectReference::ChildrenAnimator>("childrenAnimator")
        .Doc(
            "The first `Animator` on or below the effect, making the effect if need be; kept once found until the "
            "reference is disabled.");
    c.Property<&EffectReference::ChildrenAnimation>("childrenAnimation")
        .Doc(
            "The first `Animation` on or below the effect, making the effect if need be; kept once found until the "
            "reference is disabled.");
    c.Property<&DestroyedMessage>("destroyedMessage", ByName)
        .Doc("The text of the error that reading `instance` of a destroyed reference raises.");
    c.Method<&EffectReference::SetChildrenActive>("SetChildrenActive")
        .Doc("value",
             "Shows (true) or hides (false) the effect, making it if need be; the choice also holds when a later "
             "enable shows it.");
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

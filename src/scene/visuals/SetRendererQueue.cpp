/*
 * Spreads one sorting order over a hierarchy. Awake applies the authored order to its own object,
 * while the static SetOrder does the same for any root. It is a single pass, so renderers added
 * below afterwards keep their own order.
 */
#include "scene/visuals/SetRendererQueue.h"

#include "engine/render/Renderer.h"
#include "scene/visuals/EffectReference.h"

namespace vorpel {

void SetRendererQueue::Describe(Class<SetRendererQueue, Behaviour>& c) {
    c.Doc("Gives everything drawn on and below its object one sorting order, as it wakes.");
    c.Field<&SetRendererQueue::sortingOrder>("sortingOrder", Authored | Scripted)
        .Doc(
            "The order given on waking to every renderer below and as `forceOrder` to every `EffectReference`; -1 "
            "gives none.");
    c.Method<&SetRendererQueue::SetOrder>("SetOrder")
        .Doc("root, order",
             "Gives every renderer on and below `root`, inactive ones too, the sorting order `order`, and every "
             "`EffectReference` the `forceOrder`.");
}
VORPEL_REGISTER(SetRendererQueue);

void SetRendererQueue::SetOrder(GameObject& root, int order) {
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(true)) renderer->sortingOrder = order;
    // An effect is made only after its reference is enabled, so its renderers may not exist yet
    // for the loop above. The order is left with the reference instead; its `isForceOrder` stays
    // as it was.
    for (EffectReference* effect : root.GetComponentsInChildren<EffectReference>(true)) effect->forceOrder = order;
}

void SetRendererQueue::Awake() {
    if (sortingOrder != noOrder) SetOrder(gameObject(), sortingOrder);
}

} // namespace vorpel

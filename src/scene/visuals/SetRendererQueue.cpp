#include "scene/visuals/SetRendererQueue.h"

#include "engine/render/Renderer.h"
#include "scene/visuals/EffectReference.h"

namespace vorpel {

void SetRendererQueue::Describe(Class<SetRendererQueue, Behaviour>& c) {
    c.Field<&SetRendererQueue::sortingOrder>("sortingOrder", Authored | Scripted);
    c.Method<&SetRendererQueue::SetOrder>("SetOrder");
}
VORPEL_REGISTER(SetRendererQueue);

void SetRendererQueue::SetOrder(GameObject& root, int order) {
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(true)) renderer->sortingOrder = order;
    for (EffectReference* effect : root.GetComponentsInChildren<EffectReference>(true)) effect->forceOrder = order;
}

void SetRendererQueue::Awake() {
    if (sortingOrder != noOrder) SetOrder(gameObject(), sortingOrder);
}

} // namespace vorpel

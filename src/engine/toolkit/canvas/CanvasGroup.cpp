#include "engine/toolkit/canvas/CanvasGroup.h"

#include "engine/toolkit/canvas/CanvasSystem.h"
#include "engine/toolkit/canvas/Selectable.h"

namespace vorpel {

void CanvasGroup::Describe(Class<CanvasGroup, UIBehaviour>& c) {
    c.RunsInEditMode();
    c.Property<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>("alpha", Authored | Scripted).Range(0, 1);
    c.Property<&CanvasGroup::Interactable, &CanvasGroup::SetInteractable>("interactable", Authored | Scripted);
    c.Field<&CanvasGroup::blocksRaycasts>("blocksRaycasts", Authored | Scripted);
}
VORPEL_REGISTER_TOOLKIT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* place = &object.transform(); place; place = place->Parent()) {
        for (Component* component : place->gameObject().Components()) {
            const auto* group = component->As<CanvasGroup>();
            if (group && group->IsEnabled() && !group->IsDying() && !group->interactable) return false;
        }
    }
    return true;
}

void CanvasGroup::SetAlpha(float value) {
    const float before = std::exchange(alpha, Clamp01(value));
    if (alpha != before) CanvasSystem::Get().NoteTreeChange();
}

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) RefreshSelectables();
}

void CanvasGroup::Switched() {
    CanvasSystem::Get().NoteTreeChange();
    if (!interactable) RefreshSelectables();
}

void CanvasGroup::RefreshSelectables() {
    for (Selectable* selectable : gameObject().GetComponentsInChildren<Selectable>()) selectable->ShowState();
}

} // namespace vorpel

/*
 * Applies one switch or fade to a whole subtree, by three different routes. Alpha is collected by
 * `CanvasSystem` into the batches, so a change must be reported as a tree change. Interactability
 * is looked up through the ancestors on demand, and a change asks the selectables below to show
 * their state again. `blocksRaycasts` is read at the time of the query and needs no notice.
 */
#include "engine/toolkit/canvas/CanvasGroup.h"

#include "engine/toolkit/canvas/CanvasSystem.h"
#include "engine/toolkit/canvas/Selectable.h"

namespace vorpel {

void CanvasGroup::Describe(Class<CanvasGroup, UIBehaviour>& c) {
    c.Doc("Fades, locks or lets pointers through everything on and below its object.");
    c.RunsInEditMode();
    c.Property<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>("alpha", Authored | Scripted)
        .Range(0, 1)
        .Doc("Multiplies the alpha of every graphic below, nested groups too; clamped to 0–1.");
    c.Property<&CanvasGroup::Interactable, &CanvasGroup::SetInteractable>("interactable", Authored | Scripted)
        .Doc("False makes every selectable on and below it non-interactable and shows them disabled.");
    c.Field<&CanvasGroup::blocksRaycasts>("blocksRaycasts", Authored | Scripted)
        .Doc("False lets pointers pass through the graphics on and below it to what lies behind.");
}
VORPEL_REGISTER_TOOLKIT(CanvasGroup);

// One locking group anywhere from the object to the top of the tree is enough; an unlocked group
// nearer to the object can't lift it. Disabled and dying groups don't count.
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
    // Compared after clamping, so setting 1.5 on a group at 1 changes nothing.
    const float before = std::exchange(alpha, Clamp01(value));
    if (alpha != before) CanvasSystem::Get().NoteTreeChange();
}

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) RefreshSelectables();
}

void CanvasGroup::Switched() {
    CanvasSystem::Get().NoteTreeChange();
    // An unlocked group affects no selectable, whether it is on or off.
    if (!interactable) RefreshSelectables();
}

void CanvasGroup::RefreshSelectables() {
    for (Selectable* selectable : gameObject().GetComponentsInChildren<Selectable>()) selectable->ShowState();
}

} // namespace vorpel

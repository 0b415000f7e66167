#pragma once

#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

/// Fades, locks or lets pointers through everything on and below its object.
class CanvasGroup : public UIBehaviour, public IRaycastFilter {
public:
    static void Describe(Class<CanvasGroup, UIBehaviour>& c);

    /// False when a group on the object or above it locks it.
    static bool AllowsInteraction(const GameObject& object);

    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    bool IsRaycastLocationValid(Vector2, const Camera*) override { return blocksRaycasts || !IsEnabled(); }

    void OnEnable() override { Switched(); }
    void OnDisable() override { Switched(); }

    bool blocksRaycasts = true;

private:
    void Switched();
    void RefreshSelectables();

    float alpha = 1;
    bool interactable = true;
};

} // namespace vorpel

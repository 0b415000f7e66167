#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// A component of the UI. Adding one makes its object's transform a rect transform.
class UIBehaviour : public Behaviour {
public:
    static void Describe(Class<UIBehaviour, Behaviour>& c);

    RectTransform& rectTransform() const { return static_cast<RectTransform&>(transform()); }

protected:
    UIBehaviour() = default;
};

} // namespace vorpel

#pragma once

#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

/// Tells native code that the rectangle of an object has changed its size.
class OnRectTransformDimensionsChangeDispatcher final : public UIBehaviour {
public:
    static void Describe(Class<OnRectTransformDimensionsChangeDispatcher, UIBehaviour>& c);

    void OnRectTransformDimensionsChange() override;

    Callback<void()> onChange;
};

} // namespace vorpel

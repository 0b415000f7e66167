#pragma once

#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

/// Tells native code that the rectangle of an object has changed its size.
class OnRectTransformDimensionsChangeDispatcher final : public UIBehaviour {
public:
    void OnRectTransformDimensionsChange() override;

    Callback<void()> onChange;
};

} // namespace vorpel

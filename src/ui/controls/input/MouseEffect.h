#pragma once

#include "core/pools/EasyObjectPool.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

class Canvas;

/// Shows a copy of `follow` for a moment wherever the player presses.
class MouseEffect final : public Behaviour {
public:
    static void Describe(Class<MouseEffect, Behaviour>& c);

    void Update() override;

    Ref<RectTransform> follow;

private:
    Ref<GameObject> MakeEffect();
    Sequence ShowAt(Vector2 position);

    Ref<Canvas> _canvas;
    EasyObjectPool<Ref<GameObject>> pool{[this] { return MakeEffect(); }};
};

} // namespace vorpel

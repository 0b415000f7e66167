#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

class Animation;
class Animator;

/// Makes an effect from a template below its object, a frame after it is enabled, on a layer and in a sorting order
/// that put it right among the UI. Disabling it destroys the effect.
class EffectReference final : public Behaviour {
public:
    static void Describe(Class<EffectReference, Behaviour>& c);

    /// Gives every object on and below `root` that layer. So it will be for the effects to come of those references
    /// there that name no layer of their own.
    static void SetLayer(Transform& root, const std::string& name);

    /// The effect, made now if need be; none without a template.
    Ref<GameObject> Instance();

    /// Holds over the delayed showing too.
    void SetChildrenActive(bool value);

    Ref<Animator> ChildrenAnimator();
    Ref<Animation> ChildrenAnimation();

    void OnEnable() override;
    void OnDisable() override;

    Ref<GameObject> refer;
    Ref<GameObject> _instance;
    Callback<void()> createEvent;
    float delay = 0;
    bool isForceLayer = false;
    std::optional<std::string> layerName;
    bool isForceOrder = false;
    int forceOrder = 0; ///< Above the root canvas's order.
    bool autoOrder = true;
    int startAutoOrder = 0; ///< The authored order that lands on the root canvas's.

private:
    template <class T>
    Ref<T> FindOnce(Ref<T>& found);

    Sequence ShowLater();
    void CreateIfMissing();
    void Sort(GameObject& effect);

    std::optional<bool> childrenActive;
    Ref<Animator> _animator;
    Ref<Animation> _animation;
};

} // namespace vorpel

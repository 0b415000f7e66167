#pragma once

#include "engine/toolkit/base/EventHandlers.h"

namespace vorpel {

class TButton;

/// The base of the components that switch one property with the state of the `TButton` on their object.
class ButtonSwitch : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerExitHandler {
public:
    static void Describe(Class<ButtonSwitch, Behaviour>&) {}

    void Awake() override;
    void OnEnable() override { Apply(Look::Normal); }
    void OnPointerDown(PointerEventData&) override { Apply(Look::Down); }
    void OnPointerUp(PointerEventData&) override { Apply(Look::Normal); }
    void OnPointerExit(PointerEventData&) override { Apply(Look::Normal); }

protected:
    enum class Look { Normal, Down, Disable, Warning };

    /// A locked button looks locked, whatever is asked for.
    void Apply(Look look);

    template <class T>
    static const T& Pick(Look look, const T& normal, const T& down, const T& disable) {
        if (look == Look::Disable) return disable;
        return look == Look::Down ? down : normal;
    }

    Ref<TButton> btn;

private:
    virtual void Show(Look look) = 0;
};

} // namespace vorpel

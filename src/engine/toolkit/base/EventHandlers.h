#pragma once

#include "engine/toolkit/base/PointerEventData.h"
#include "engine/world/Behaviour.h"

// A behaviour hears an event by deriving from its interface.

namespace vorpel {

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// Heard by the object that the press belongs to, wherever the pointer is by then.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

/// Heard at the press by the object that would get the drag.
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

/// For the one object that has the focus.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    /// Every frame in which the UI takes input: the place to read keys.
    virtual void OnUpdateSelected() {}
};

/// Is asked about every hit on its own object and on those below it, enabled or not.
struct IRaycastFilter {
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;
};

/// The component as a `Handler`; null when it is none, or is not active and enabled.
template <class Handler>
Handler* AsRunning(Component& component) {
    const auto* behaviour = component.As<Behaviour>();
    return behaviour && behaviour->IsActiveAndEnabled() ? component.As<Handler>() : nullptr;
}

/// The nearest object, from `start` upward, with an enabled `Handler`; null when there is none.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (Transform* place = start ? &start->transform() : nullptr; place; place = place->Parent()) {
        for (Component* component : place->gameObject().Components()) {
            if (AsRunning<Handler>(*component)) return &place->gameObject();
        }
    }
    return nullptr;
}

/// Runs every enabled handler on `target`, if there is one: `SendEvent(object, &IDragHandler::OnDrag, event)`.
template <class Handler, class... Args>
void SendEvent(GameObject* target, void (Handler::*handle)(Args&...), Args&... args) {
    if (!target) return;
    std::vector<Component*> hearers;
    for (Component* component : target->Components()) {
        if (AsRunning<Handler>(*component)) hearers.push_back(component);
    }
    for (Component* hearer : hearers) {
        if (auto* handler = AsRunning<Handler>(*hearer)) Guarded([&] { (handler->*handle)(args...); });
    }
}

} // namespace vorpel

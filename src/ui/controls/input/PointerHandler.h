#pragma once

#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/events/Event.h"

namespace vorpel {

class Button;

/// Hands an object's pointer events to scripts, and repeats a long click for as long as it is held.
class PointerHandler final : public Behaviour,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerEnterHandler,
                             public IPointerExitHandler,
                             public IPointerClickHandler {
public:
    static void Describe(Class<PointerHandler, Behaviour>& c);

    struct OnLongClickEvent final : Event<int> {
        static void Describe(Class<OnLongClickEvent, UIEvent>& c);
    };

    /// Stops the repeats, and tells nobody.
    void CancelLongClick() { isClickDown = false; }

    void Update() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerClick(PointerEventData&) override { onPointerClick(); }

    /// With 1, 2, 3 and so on while the press lasts; with 0 for one that is released before the first repeat.
    std::shared_ptr<OnLongClickEvent> onLongClick = std::make_shared<OnLongClickEvent>();
    std::shared_ptr<Event<>> onLongClickCancel = std::make_shared<Event<>>();

    Ref<Button> longClickButton; ///< A long click begins only while this takes input.
    float intervalTime = 0.2f;
    bool isMouseStay = false;
    bool useGlobalMouseUp = false; ///< A release anywhere counts, and leaving the object does not.

    Callback<void()> onPointerClick;
    Callback<void(Vector3)> onPointerDown; ///< With the point in the world.
    Callback<void(Ref<GameObject>)> onPointerUp;
    Callback<void(Ref<GameObject>)> onPointerEnter;
    Callback<void(Ref<GameObject>)> onPointerExit;

private:
    template <auto event>
    static void DescribeEvent(Class<PointerHandler, Behaviour>& c, std::string_view name, std::string_view summary);

    bool AllowsLongClick() const;
    Vector3 WorldPointOf(const PointerEventData& event);
    void Release();
    void ForgetPress();

    bool isClickDown = false;
    double startTime = 0; ///< Of the press, or of its last repeat.
    int onClickCount = 0;
    Ref<Camera> camera;
};

} // namespace vorpel

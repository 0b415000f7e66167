#pragma once

#include "engine/toolkit/base/EventHandlers.h"
#include "ui/controls/references/ReferGameObjects.h"

namespace vorpel {

class TList;
class TTweenAnimation;

/// The view of one entry of a list.
class TListItem : public ReferGameObjects {
public:
    static void Describe(Class<TListItem, ReferGameObjects>& c);

    void Init(TList* list);
    void PlayStartAnim();
    void ResetAnim();

    int id = 0;
    Ref<TList> parent;
    std::vector<Ref<TTweenAnimation>> startAnimations;

    // The list reads these from its template, not from the views.
    float totalDuration = -1; ///< Above 0, views stay hidden until the start animation, which lasts that much longer.
    float delayWithIndex = 0; ///< Between one view's start and the next one's.
};

/// A view whose click goes to the list's `onClickFunc`. It takes the press too, so that nothing above it does.
class TListItemClickable : public TListItem,
                           public IPointerClickHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler {
public:
    static void Describe(Class<TListItemClickable, TListItem>& c);

    void ClickHandler();

    void OnPointerClick(PointerEventData&) override { ClickHandler(); }
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
};

/// A view whose click selects its entry instead.
class TListItemSelectable final : public TListItemClickable {
public:
    static void Describe(Class<TListItemSelectable, TListItemClickable>& c);

    void OnPointerClick(PointerEventData& event) override;

    bool isSelected = false;
};

} // namespace vorpel

#pragma once

#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

class Toggle;

/// The open list of a dropdown. It lies over all other UI, and a drag scrolls it.
class DropdownList : public UIBehaviour, public IDragHandler {
public:
    /// Clones `model` into an empty list for `control`. A click anywhere beside the list calls `dismiss`.
    static DropdownList& Open(RectTransform& model, RectTransform& control, const Callback<void()>& dismiss);

    void AddItem(std::string text, bool isChosen, const Callback<void(bool)>& onClick);

    /// Fits the list to its items, below the control or else above it, and scrolls to one of them.
    void Arrange(int shownItem);

    void Close();

    void OnDrag(PointerEventData& event) override;
    void GiveBack() override { Destroy(blocker); }

private:
    void Block(const Callback<void()>& dismiss);
    void Hang(bool above, float height);
    void ScrollTo(float offset);

    Ref<Toggle> itemModel;
    Ref<RectTransform> content;
    Ref<GameObject> blocker;
    float itemHeight = 0;
    float greatestHeight = 0;
};

} // namespace vorpel

/*
 * Passes this rectangle's size on to a list of others. Waking, enabling and a change of size lead
 * to the same `ResizeFollowers`, which walks the list and sets the sizes directly.
 */
#include "ui/controls/layout/UIChildSizeMgr.h"

#include "engine/base/ScopeExit.h"

namespace vorpel {

void UIChildSizeMgr::FollowItem::Describe(Class<FollowItem>& c) {
    c.Field<&FollowItem::follower>("follower", Authored);
    c.Field<&FollowItem::padding>("padding", Authored);
    c.Field<&FollowItem::followWidth>("followWidth", Authored);
    c.Field<&FollowItem::followHeight>("followHeight", Authored);
}

void UIChildSizeMgr::Describe(Class<UIChildSizeMgr, UIBehaviour>& c) {
    c.Doc("Keeps other rectangles as large as its own, plus a padding, as it wakes, is enabled and changes size.");
    c.Field<&UIChildSizeMgr::follows>("follows", Authored)
        .Doc("The rectangles that follow, each with its padding and the sides that it follows.");
}
VORPEL_REGISTER(UIChildSizeMgr);

void UIChildSizeMgr::ResizeFollowers() {
    // A follower that this rectangle is anchored in would otherwise chase it without end.
    if (std::exchange(isResizing, true)) return;
    // Clears the flag on leaving the function, so that the next change of size is handled again.
    const ScopeExit done([this] { isResizing = false; });
    for (const FollowItem& item : follows) {
        if (!item.follower) continue;
        const Vector2 padding(item.padding.Total(Axis::Horizontal), item.padding.Total(Axis::Vertical));
        // The size is read anew for each follower, because setting the one before may have changed
        // it. A width of 200 with 10 of padding on the left and on the right gives 220.
        const Vector2 padded = rectTransform().GetRect().Size() + padding;
        // `SetSize` takes both sides, so a side that is not followed is given back its present
        // length.
        const Vector2 kept = item.follower->GetRect().Size();
        item.follower->SetSize({item.followWidth ? padded.x : kept.x, item.followHeight ? padded.y : kept.y});
    }
}

} // namespace vorpel

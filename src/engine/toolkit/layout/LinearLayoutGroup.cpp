/*
 * Shares out room among children in one line. `Items` collects a wish for each child, `Total`
 * joins them into the group's own, and `PlaceChildren` hands them to `PlaceAlong` on the group's
 * direction or to `PlaceAcross` on the other axis. Both end in `PlaceInRoom`, which resizes the
 * child or aligns it in its room. Wishes are not kept between calls, so measuring and placing each
 * work them out anew.
 */
#include "engine/toolkit/layout/LinearLayoutGroup.h"

namespace vorpel {

void LinearLayoutGroup::Describe(Class<LinearLayoutGroup, LayoutGroup>& c) {
    c.Doc(
        "Lines its children up: each gets its least room, they grow together to what they prefer, the flexible take "
        "the rest.");
    Layout::DescribeSetting<&LinearLayoutGroup::spacing>(c, "spacing")
        .Doc("The gap between neighbouring children, in canvas units.");
    Layout::DescribeSetting<&LinearLayoutGroup::childControlWidth>(c, "childControlWidth")
        .Doc("True resizes each child's width to its room; false keeps its width and aligns it there.");
    Layout::DescribeSetting<&LinearLayoutGroup::childControlHeight>(c, "childControlHeight")
        .Doc("True resizes each child's height to its room; false keeps its height and aligns it there.");
    Layout::DescribeSetting<&LinearLayoutGroup::childForceExpandWidth>(c, "childForceExpandWidth")
        .Doc("True counts every child as flexible in width, so spare width is shared; true by default.");
    Layout::DescribeSetting<&LinearLayoutGroup::childForceExpandHeight>(c, "childForceExpandHeight")
        .Doc("True counts every child as flexible in height, so spare height is shared; true by default.");
}
VORPEL_REGISTER_TOOLKIT(LinearLayoutGroup);

void HorizontalLayoutGroup::Describe(Class<HorizontalLayoutGroup, LinearLayoutGroup>& c) {
    c.Doc("A linear layout group that lines its children up in one row, from left to right.");
}
VORPEL_REGISTER_TOOLKIT(HorizontalLayoutGroup);

void VerticalLayoutGroup::Describe(Class<VerticalLayoutGroup, LinearLayoutGroup>& c) {
    c.Doc("A linear layout group that lines its children up in one column, from the top down.");
}
VORPEL_REGISTER_TOOLKIT(VerticalLayoutGroup);

LayoutWish LinearLayoutGroup::Measure(Axis axis) {
    const LayoutWish total = Total(Items(axis), axis);
    // Padding is a length and flexible a share, so the last value goes without it.
    return {total.min + padding.Total(axis), total.preferred + padding.Total(axis), total.flexible};
}

void LinearLayoutGroup::PlaceChildren(Axis axis) {
    if (axis == direction) {
        PlaceAlong(Items(axis), axis);
    } else {
        PlaceAcross(Items(axis), axis);
    }
}

std::vector<LinearLayoutGroup::Item> LinearLayoutGroup::Items(Axis axis) const {
    const bool expands = axis == Axis::Vertical ? childForceExpandHeight : childForceExpandWidth;
    std::vector<Item> items;
    for (RectTransform* child : Children()) {
        const float size = child->SizeDelta()[IndexOf(axis)];
        // A child whose size is not controlled asks for the size it has, neither less nor more.
        LayoutWish wish = Controls(axis) ? Layout::Measure(child->gameObject(), axis) : LayoutWish{size, size, 0};
        // Raises the share to 1 at least; a child that asks for 3 keeps its 3.
        if (expands) wish.flexible = std::max(wish.flexible, 1.0f);
        items.push_back({child, wish});
    }
    return items;
}

LayoutWish LinearLayoutGroup::Total(const std::vector<Item>& items, Axis axis) const {
    const bool isAlong = axis == direction;
    const auto join = [&](float a, float b) { return isAlong ? a + b : std::max(a, b); };
    // Two children that prefer 100 and 50, with a spacing of 10, want 160 along the line and 100
    // across it. The check for an empty list keeps the unsigned `size() - 1` from wrapping.
    const float gaps = isAlong && !items.empty() ? spacing * static_cast<float>(items.size() - 1) : 0;
    LayoutWish total{gaps, gaps, 0};
    for (const Item& item : items) {
        total = {join(total.min, item.wish.min), join(total.preferred, item.wish.preferred),
                 join(total.flexible, item.wish.flexible)};
    }
    return total;
}

void LinearLayoutGroup::PlaceAlong(const std::vector<Item>& items, Axis axis) const {
    const LayoutWish total = Total(items, axis);
    // Least sizes 50 and 50, preferred 100 and 200, no spacing and room 200 give (200 - 100) /
    // (300 - 100) = 0.5, so the children get 75 and 125.
    const float growth = InverseLerp(total.min, total.preferred, Room(axis));
    const float spare = std::max(Room(axis) - total.preferred, 0.0f);
    // With room 360 for the same two, 60 is spare; flexible values 1 and 2 make a share 20, and
    // the children get 120 and 240.
    const float sharePerFlexible = DivideOr(spare, total.flexible, 0);

    // Flexible children use up the spare room, so the line as a whole is aligned only without
    // them. When room is short it starts at the padding and runs over the far end.
    float offset = spare > 0 && total.flexible == 0 ? StartOf(axis, total.preferred) : padding.Leading(axis);
    for (const Item& item : items) {
        const float room = Lerp(item.wish.min, item.wish.preferred, growth) + item.wish.flexible * sharePerFlexible;
        PlaceInRoom(*item.child, axis, offset, room);
        offset += room + spacing;
    }
}

void LinearLayoutGroup::PlaceAcross(const std::vector<Item>& items, Axis axis) const {
    for (const Item& item : items) {
        // In room 100, a child with least 20 and preferred 60 gets 60, or the whole 100 if it is
        // flexible.
        const float most = item.wish.flexible > 0 ? Room(axis) : item.wish.preferred;
        const float room = Clamp(Room(axis), item.wish.min, most);
        PlaceInRoom(*item.child, axis, StartOf(axis, room), room);
    }
}

void LinearLayoutGroup::PlaceInRoom(RectTransform& child, Axis axis, float offset, float room) const {
    // A kept size of 60 in room 100, centred, moves the child 20 further in; a controlled child
    // fills its room, so nothing is left to align.
    const float size = Controls(axis) ? room : child.SizeDelta()[IndexOf(axis)];
    Place(child, axis, offset + (room - size) * Alignment(axis), size);
}

} // namespace vorpel

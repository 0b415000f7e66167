/*
 * Finds the layout that a change belongs to, queues it, and later sizes and places everything in
 * it. MarkForRebuild climbs to the outermost group and queues one controller there; RebuildMarked
 * empties that queue in passes, since one layout may mark others. RebuildNow does the work, the
 * horizontal axis in full before the vertical one, each with a walk up from the children for sizes
 * and a walk down for places. Measure stands apart from this: it merges what the elements of one
 * object wish for.
 */
#include "engine/toolkit/canvas/Layout.h"

#include <span>

#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/canvas/CanvasSystem.h"

namespace vorpel {
namespace {

/// A layout may resize others that lie within it. What is still marked after these waits a frame.
constexpr int mostLayoutPasses = 16;

// At most one entry for each controller, guarded by its isQueued.
Static<std::vector<Ref<LayoutController>>> markedLayouts;

/// One of the three numbers of a wish, as the elements of an object settle it.
class Vote {
public:
    // A higher priority replaces the value, an equal one keeps the larger. Wishes of 30 and 50 at
    // priority 0 and then 20 at priority 1 give 30, 50 and 20. The test is written as a negation
    // so that NaN is turned away along with negative wishes. Counting starts at priority 0, so
    // lower ones have no say.
    void Cast(float wish, int wishPriority) {
        if (!(wish >= 0) || wishPriority < priority) return;
        value = wishPriority > priority ? wish : std::max(value, wish);
        priority = wishPriority;
    }

    float value = 0;

private:
    int priority = 0;
};

} // namespace

void LayoutController::Describe(Class<LayoutController, UIBehaviour>& c) {
    c.Doc("A component that sizes its own object or places its children; widths are settled before heights.");
    c.RunsInEditMode();
}

void LayoutController::SetDirty() {
    Layout::MarkForRebuild(transform());
}

void Layout::Describe(Class<Layout>& c) {
    c.Name("LayoutRebuilder");
    c.Doc(
        "Runs the layout groups and size fitters now or before the frame is drawn, rather than when they notice a "
        "change.");
    c.Method<&Layout::MarkForRebuild>("MarkLayoutForRebuild")
        .Doc("rect",
             "Has the outermost layout that `rect` takes part in done again before the frame is drawn; without one, "
             "nothing happens.");
    c.Method<&Layout::RebuildNow>("ForceRebuildLayoutImmediate")
        .Doc("rect",
             "Lays out `rect` and the layouts within it at once, widths then heights, so that sizes read true.");
}
VORPEL_REGISTER_TOOLKIT(Layout);

LayoutWish Layout::Measure(const GameObject& object, Axis axis) {
    // The three are voted on apart, so an element of high priority that leaves one number negative
    // still lets others settle that one.
    Vote min;
    Vote preferred;
    Vote flexible;
    // Goes by index and reads the list anew each round, so no iterator goes stale if a Measure
    // changes the components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        auto* element = AsRunning<ILayoutElement>(*object.Components()[i]);
        if (!element) continue;
        const LayoutWish wish = element->Measure(axis);
        min.Cast(wish.min, element->LayoutPriority());
        preferred.Cast(wish.preferred, element->LayoutPriority());
        flexible.Cast(wish.flexible, element->LayoutPriority());
    }
    // The preferred size is never below the minimum: 40 and 25 come out as 40 and 40. A number
    // that nobody wished for is 0.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

// The climb ends at the first parent without a running group. For a label in a row in a column,
// both of them groups, the column is marked; with a plain object between row and column, it is the
// row.
void Layout::MarkForRebuild(const Transform& place) {
    const Transform* top = &place;
    while (top->Parent() && HasGroup(*top->Parent())) top = top->Parent();
    // One running controller is enough, since the rebuild starts from its object and runs the
    // others there too.
    for (Component* component : top->gameObject().Components()) {
        auto* controller = AsRunning<LayoutController>(*component);
        if (!controller) continue;
        CanvasSystem::Get(); // It is what calls RebuildMarked.
        if (!std::exchange(controller->isQueued, true)) markedLayouts->emplace_back(controller);
        return;
    }
}

void Layout::RebuildNow(const Transform& place) {
    // Widths are final before any height is asked for, because a height can depend on the width,
    // as with wrapped text.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        SizeFromBelow(place, axis);
        PlaceFromAbove(place, axis);
    }
}

void Layout::RebuildMarked() {
    for (int pass = 0; pass < mostLayoutPasses && !markedLayouts->empty(); ++pass) {
        // Takes the whole list and leaves an empty one, so marks made during this pass gather
        // there for the next pass and do not disturb the loop.
        for (const Ref<LayoutController>& handle : std::exchange(*markedLayouts, {})) {
            LayoutController* controller = handle.Get();
            if (!controller) continue;
            // It counts as queued until it is done, so that what it resizes does not mark it again.
            Guarded([&] { RebuildNow(controller->transform()); });
            controller->isQueued = false;
        }
    }
}

bool Layout::HasGroup(const Transform& place) {
    const std::span<Component* const> components = place.gameObject().Components();
    return std::any_of(components.begin(), components.end(), [](Component* component) {
        const auto* controller = AsRunning<LayoutController>(*component);
        return controller && controller->PlacesChildren();
    });
}

// Children come first, so that a controller that fits its object to its content finds their sizes
// settled. Below an object without a group nothing is visited, as its children take no part in the
// layout.
void Layout::SizeFromBelow(const Transform& place, Axis axis) {
    if (HasGroup(place)) {
        // Walks a copy, since a controller further down may change the list of children.
        for (const Transform* child : std::vector(place.Children())) SizeFromBelow(*child, axis);
    }
    for (LayoutController* controller : place.gameObject().GetComponents<LayoutController>()) {
        if (controller->IsActiveAndEnabled()) controller->SizeSelf(axis);
    }
}

// The reverse order of SizeFromBelow: a group first gives its children their room, and only then
// do they divide it among their own.
void Layout::PlaceFromAbove(const Transform& place, Axis axis) {
    if (!HasGroup(place)) return;
    for (LayoutController* controller : place.gameObject().GetComponents<LayoutController>()) {
        if (controller->IsActiveAndEnabled()) controller->PlaceChildren(axis);
    }
    for (const Transform* child : std::vector(place.Children())) PlaceFromAbove(*child, axis);
}

} // namespace vorpel

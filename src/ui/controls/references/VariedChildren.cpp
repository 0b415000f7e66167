/*
 * Keeps a growing pool of copies of a hidden template and shows as many of them as asked.
 * `SetCount` makes the copies that are lacking, switches each one on or off by its index, and then
 * has the layout rebuilt. Lowering the count keeps the copies, so raising it again reuses them
 * along with whatever state they hold.
 */
#include "ui/controls/references/VariedChildren.h"

#include "engine/toolkit/layout/LayoutGroup.h"
#include "engine/world/Required.h"

namespace vorpel {
namespace {

/// Far more than any view shows, and few enough that a wrong count cannot exhaust the memory.
constexpr int mostCopies = 100'000;

} // namespace

void VariedChildren::Describe(Class<VariedChildren, Behaviour>& c) {
    c.Doc("Shows any number of copies of a template child. Copies are hidden, not destroyed, when the count falls.");
    c.Field<&VariedChildren::cbase>("cbase", Authored | Scripted)
        .Doc("The template child, which is hidden; copies are made beside it.");
    c.Field<&VariedChildren::keepShow>("keepShow", Authored | Scripted)
        .Doc("The object stays shown while the count is 0; otherwise it is hidden then.");
    c.Property<&VariedChildren::GetLayout>("layout").Doc(
        "The layout group on the object, found at first use; nil without one.");
    c.Method<&VariedChildren::SetLayoutEnable>("SetLayoutEnable")
        .Doc("enable", "Turns the object's layout group on or off; turning it on lays the children out at once.");
    c.Method<&VariedChildren::SetCount>("SetCount")
        .Doc("count",
             "Shows `count` copies of `cbase`, making more as needed and hiding the rest, and lays them out; more than "
             "100,000 is an error.");
    c.Method<&VariedChildren::GetItem>("GetItem").Doc(
        "i", "The copy at the 0-based `i`, a hidden one too; nil beyond those that have been made.");
    c.Method<&VariedChildren::GetCount>("GetCount").Doc("The count that `SetCount` last asked for.");
}
VORPEL_REGISTER(VariedChildren);

void VariedChildren::SetLayoutEnable(bool enable) {
    if (!GetLayout()) return;
    layout->SetEnabled(enable);
    if (enable) Layout::RebuildNow(transform());
}

void VariedChildren::SetCount(int count) {
    // Checked before anything is changed, so a refused count leaves the earlier one and its copies
    // in place.
    if (count > mostCopies) throw Error("{} copies are more than the {} allowed", count, mostCopies);
    requestedCount = count;
    if (!keepShow) {
        gameObject().SetActive(count > 0);
        // The copies keep their own active flags here, since hiding the object is enough; the next
        // call with a higher count sets them again.
        if (count == 0) return;
    }

    ReferGameObjects& original = Required(*this, cbase, "cbase");
    original.gameObject().SetActive(false);
    while (std::ssize(children) < count) children.push_back(Instantiate(original, original.transform().Parent()));
    // Goes over the whole pool, not just the new copies: after 5, a count of 3 shows 0 to 2 and
    // hides 3 and 4. A reference that has become null is skipped but keeps its place.
    for (int i = 0; i < std::ssize(children); ++i) {
        if (ReferGameObjects* copy = GetItem(i)) copy->gameObject().SetActive(i < count);
    }
    // Must follow the switching above, so that the layout is worked out from the final set of
    // shown copies.
    if (GetLayout()) Layout::RebuildNow(transform());
}

ReferGameObjects* VariedChildren::GetItem(int i) const {
    return i >= 0 && i < std::ssize(children) ? children[i].Get() : nullptr;
}

LayoutGroup* VariedChildren::GetLayout() {
    // An object without a layout group leaves the reference null, so the search is repeated at the
    // next call and finds a group added later.
    if (!layout) layout = gameObject().GetComponent<LayoutGroup>();
    return layout.Get();
}

} // namespace vorpel

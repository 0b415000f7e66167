/*
 * Keeps one tab of a bar selected and turns the pages that belong to the tabs. `Init` numbers the
 * active children and hooks up their buttons. A click goes through `OnTabClicked`, which may
 * refuse it, to `Select`, which checks the pages, updates the looks through `Show` and then
 * reports the index. `ShowItem` uses `Show` alone, so it changes neither pages nor listeners'
 * state.
 */
#include "ui/controls/values/TabGroup.h"

#include "ui/controls/buttons/TButton.h"
#include "ui/controls/values/TabBtn.h"

namespace vorpel {

void TabGroup::Describe(Class<TabGroup, Behaviour>& c) {
    c.Doc("A bar of tabs, which are its active children and count from 1. At first none is selected.");
    c.Field<&TabGroup::onTabBtn>("onTabBtn", Writable)
        .Doc(
            "`onTabBtn(index)` is called with the tab's 1-based index after a tab is selected, by a click or through "
            "`curIdx`.");
    c.Field<&TabGroup::preCheckEvent>("preCheckEvent", Writable)
        .Doc(
            "`preCheckEvent(index)` is asked with the 1-based index before a click selects a tab; false refuses the "
            "click. `curIdx` does not ask.");
    c.Field<&TabGroup::ctrlPage>("ctrlPage", Authored | Scripted)
        .Doc(
            "Each tab has a page in `pages`, shown while it is selected; selecting is then an error while pages are "
            "lacking.");
    c.Field<&TabGroup::pages>("pages", Authored | Scripted)
        .Doc("The tabs' pages in tab order, the first for tab 1; used with `ctrlPage`.");
    c.Property<&TabGroup::CurIdx, &TabGroup::Select>("curIdx").Doc(
        "The 1-based index of the selected tab, 0 for none. Setting it selects as a click does, without asking "
        "`preCheckEvent`.");
    c.Method<&TabGroup::Init>("Init").Doc(
        "Takes up the active children as they are now as the tabs; each tab's button loses its other click listeners. "
        "It runs as the group wakes.");
    c.Method<&TabGroup::Init>("ReInit").Doc("Takes up the children again after they have changed, as `Init` does.");
    c.Method<&TabGroup::ShowItem>("ShowItem")
        .Doc("index",
             "Shows the tab at the 1-based `index` as selected, turning no page and telling nobody; `curIdx` follows.");
    c.Method<&TabGroup::GetTabBtn>("GetTabBtn")
        .Doc("index",
             "The `TabBtn` of the tab at the 1-based `index`, or nil for a tab without one; an error beyond the tabs.");
}
VORPEL_REGISTER(TabGroup);

void TabGroup::Init() {
    childRefs.clear();
    for (const Transform* child : transform().Children()) {
        const GameObject& tab = child->gameObject();
        if (!tab.ActiveSelf()) continue;
        // A child without a `TabBtn` still takes a place, as an empty reference, so that numbers
        // match the active children: with the second of three hidden, the third is tab 2.
        childRefs.emplace_back(tab.GetComponent<TabBtn>());
        const auto* button = tab.GetComponentInChildren<TButton>();
        if (!button) continue;
        // Without this, running `Init` again would leave the old listener in place, and one click
        // would select twice.
        button->onClick->RemoveAllListeners();
        button->onClick->AddListener(
            {this, [this, index = static_cast<int>(childRefs.size())] { OnTabClicked(index); }});
    }
}

void TabGroup::OnTabClicked(int index) {
    if (preCheckEvent && !preCheckEvent(index)) return;
    // The check may run a script that destroys the group.
    if (IsAlive()) Select(index);
}

void TabGroup::Select(int index) {
    // Checked before anything changes, so a failure leaves the selection as it was.
    if (ctrlPage && pages.size() < childRefs.size()) {
        throw Error("TabGroup on \"{}\" has {} pages for {} tabs", Name(), pages.size(), childRefs.size());
    }
    Show(index, ctrlPage);
    // Called last, when tabs and pages already show the new state, and also when the tab was
    // selected before.
    onTabBtn(index);
}

void TabGroup::ShowItem(int index) {
    Show(index, false);
}

// Showing a page may run a script, which may change both lists.
void TabGroup::Show(int index, bool turnsPages) {
    // Set before the loop, which compares with this member and not with `index`: if a page's
    // script selects another tab midway, the rest of this loop follows the newer choice. An index
    // that matches no tab, such as 0, deselects them all.
    _index = index;
    for (int i = 0; i < std::ssize(childRefs); ++i) {
        if (turnsPages && i < std::ssize(pages) && pages[i]) pages[i]->SetActive(i + 1 == _index);
        // The size is tested again because turning the page just above may have shortened the
        // list.
        if (i < std::ssize(childRefs) && childRefs[i]) childRefs[i]->SetSelect(i + 1 == _index);
    }
}

Ref<TabBtn> TabGroup::GetTabBtn(int index) const {
    if (index < 1 || index > std::ssize(childRefs)) throw Error("There is no tab {} among {}", index, childRefs.size());
    return childRefs[index - 1];
}

} // namespace vorpel

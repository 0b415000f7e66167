#include "ui/controls/values/TabGroup.h"

#include "ui/controls/buttons/TButton.h"
#include "ui/controls/values/TabBtn.h"

namespace vorpel {

void TabGroup::Describe(Class<TabGroup, Behaviour>& c) {
    c.Field<&TabGroup::onTabBtn>("onTabBtn", Writable);
    c.Field<&TabGroup::preCheckEvent>("preCheckEvent", Writable);
    c.Field<&TabGroup::ctrlPage>("ctrlPage", Authored | Scripted);
    c.Field<&TabGroup::pages>("pages", Authored | Scripted);
    c.Property<&TabGroup::CurIdx, &TabGroup::Select>("curIdx");
    c.Method<&TabGroup::Init>("Init");
    c.Method<&TabGroup::Init>("ReInit");
    c.Method<&TabGroup::ShowItem>("ShowItem");
    c.Method<&TabGroup::GetTabBtn>("GetTabBtn");
}
VORPEL_REGISTER(TabGroup);

void TabGroup::Init() {
    childRefs.clear();
    for (const Transform* child : transform().Children()) {
        const GameObject& tab = child->gameObject();
        if (!tab.ActiveSelf()) continue;
        childRefs.emplace_back(tab.GetComponent<TabBtn>());
        const auto* button = tab.GetComponentInChildren<TButton>();
        if (!button) continue;
        button->onClick->RemoveAllListeners();
        button->onClick->AddListener(
            {this, [this, index = static_cast<int>(childRefs.size())] { OnTabClicked(index); }});
    }
}

void TabGroup::OnTabClicked(int index) {
    if (preCheckEvent && !preCheckEvent(index)) return;
    if (IsAlive()) Select(index);
}

void TabGroup::Select(int index) {
    if (ctrlPage && pages.size() < childRefs.size()) {
        throw Error("TabGroup on \"{}\" has {} pages for {} tabs", Name(), pages.size(), childRefs.size());
    }
    Show(index, ctrlPage);
    onTabBtn(index);
}

void TabGroup::ShowItem(int index) {
    Show(index, false);
}

// Showing a page may run a script, which may change both lists.
void TabGroup::Show(int index, bool turnsPages) {
    _index = index;
    for (int i = 0; i < std::ssize(childRefs); ++i) {
        if (turnsPages && i < std::ssize(pages) && pages[i]) pages[i]->SetActive(i + 1 == _index);
        if (i < std::ssize(childRefs) && childRefs[i]) childRefs[i]->SetSelect(i + 1 == _index);
    }
}

Ref<TabBtn> TabGroup::GetTabBtn(int index) const {
    if (index < 1 || index > std::ssize(childRefs)) throw Error("There is no tab {} among {}", index, childRefs.size());
    return childRefs[index - 1];
}

} // namespace vorpel

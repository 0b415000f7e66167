#include "ui/controls/references/VariedChildren.h"

#include "engine/toolkit/layout/LayoutGroup.h"
#include "engine/world/Required.h"

namespace vorpel {
namespace {

/// Far more than any view shows, and few enough that a wrong count cannot exhaust the memory.
constexpr int mostCopies = 100'000;

} // namespace

void VariedChildren::Describe(Class<VariedChildren, Behaviour>& c) {
    c.Field<&VariedChildren::cbase>("cbase", Authored | Scripted);
    c.Field<&VariedChildren::keepShow>("keepShow", Authored | Scripted);
    c.Property<&VariedChildren::GetLayout>("layout");
    c.Method<&VariedChildren::SetLayoutEnable>("SetLayoutEnable");
    c.Method<&VariedChildren::SetCount>("SetCount");
    c.Method<&VariedChildren::GetItem>("GetItem");
    c.Method<&VariedChildren::GetCount>("GetCount");
}
VORPEL_REGISTER(VariedChildren);

void VariedChildren::SetLayoutEnable(bool enable) {
    if (!GetLayout()) return;
    layout->SetEnabled(enable);
    if (enable) Layout::RebuildNow(transform());
}

void VariedChildren::SetCount(int count) {
    if (count > mostCopies) throw Error("{} copies are more than the {} allowed", count, mostCopies);
    requestedCount = count;
    if (!keepShow) {
        gameObject().SetActive(count > 0);
        if (count == 0) return;
    }

    ReferGameObjects& original = Required(*this, cbase, "cbase");
    original.gameObject().SetActive(false);
    while (std::ssize(children) < count) children.push_back(Instantiate(original, original.transform().Parent()));
    for (int i = 0; i < std::ssize(children); ++i) {
        if (ReferGameObjects* copy = GetItem(i)) copy->gameObject().SetActive(i < count);
    }
    if (GetLayout()) Layout::RebuildNow(transform());
}

ReferGameObjects* VariedChildren::GetItem(int i) const {
    return i >= 0 && i < std::ssize(children) ? children[i].Get() : nullptr;
}

LayoutGroup* VariedChildren::GetLayout() {
    if (!layout) layout = gameObject().GetComponent<LayoutGroup>();
    return layout.Get();
}

} // namespace vorpel

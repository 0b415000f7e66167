#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

class TabBtn;

/// A bar of tabs, which are its active children and count from 1. At first none is selected.
class TabGroup final : public Behaviour {
public:
    static void Describe(Class<TabGroup, Behaviour>& c);

    /// Takes up the children as they are now. The button of each loses its other click listeners.
    void Init();

    int CurIdx() const { return _index; }

    /// As a click does, but without asking `preCheckEvent`. Throws, changing nothing, when pages are lacking.
    void Select(int index);

    /// Changes only how the tabs look: it turns no page and tells nobody.
    void ShowItem(int index);

    /// None for a child that has no `TabBtn`. Throws when there is no such tab.
    Ref<TabBtn> GetTabBtn(int index) const;

    void Awake() override { Init(); }

    Callback<void(int)> onTabBtn;
    Callback<bool(int)> preCheckEvent; ///< False refuses a click.
    bool ctrlPage = false;             ///< Each tab has a page, which shows while it is selected.
    std::vector<Ref<GameObject>> pages;

private:
    void OnTabClicked(int index);
    void Show(int index, bool turnsPages);

    std::vector<Ref<TabBtn>> childRefs;
    int _index = 0;
};

} // namespace vorpel

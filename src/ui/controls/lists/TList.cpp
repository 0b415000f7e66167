#include "ui/controls/lists/TList.h"

#include "engine/world/Required.h"

namespace vorpel {

void TList::Describe(Class<TList, TScroller>& c) {
    c.Field<&TList::itemPrefab>("itemPrefab", Authored | Scripted);
    c.Field<&TList::isAutoScrollBottom>("isAutoScrollBottom", Authored | Scripted);
    c.Field<&TList::isAutoScrollTop>("isAutoScrollTop", Authored | Scripted);
    c.Field<&TList::autoTime>("autoTime", Authored | Scripted);
    c.Field<&TList::isUpdateTween>("isUpdateTween", Authored | Scripted);
    c.Field<&TList::sortClock>("sortClock", Authored | Scripted);
    c.Field<&TList::gap>("gap", Authored | Scripted);
    c.Field<&TList::col>("col", Authored | Scripted);
    c.Field<&TList::colGap>("colGap", Authored | Scripted);
    c.Field<&TList::colSize>("colSize", Authored | Scripted);
    c.Field<&TList::selectId>("selectId");
    c.Field<&TList::isSelectable>("isSelectable");

    c.Field<&TList::onRenderFunc>("onRenderFunc", Writable);
    c.Field<&TList::onClickFunc>("onClickFunc", Writable);
    c.Field<&TList::onRecycleFunc>("onRecycleFunc", Writable);
    c.Field<&TList::onSelectFunc>("onSelectFunc", Writable);
    c.Field<&TList::onDeSelectFunc>("onDeSelectFunc", Writable);
    c.Field<&TList::onPositionUpdateFunc>("onPositionUpdateFunc", Writable);
    c.Field<&TList::preCheckSelectEvent>("preCheckSelectEvent", Writable);
    c.Field<&TList::onMainShow>("onMainShow", Writable);

    c.Method<&TList::Start>("Start");
    c.Method<&TList::Init>("Init");
    c.Method<&TList::InitDone>("InitDone");
    c.Method<&TList::Clear>("Clear");
    c.Method<&TList::ClearPool>("ClearPool");
    c.Method<&TList::AddData>("AddData").Defaults(templateSize);
    c.Method<&TList::RemoveData>("RemoveData");
    c.Method<&TList::UpdateScore>("UpdateScore");
    c.Method<&TList::UpdateSize>("UpdateSize");
    c.Method<&TList::UpdateData>("UpdateData");
    c.Method<&TList::UpdateAllData>("UpdateAllData");
    c.Method<&TList::ScrollToIndex>("ScrollToIndex");
    c.Method<&TList::ScrollToBottom>("ScrollToBottom");
    c.Method<&TList::ScrollToTop>("ScrollToTop");
    c.Method<&TList::ChildSelect>("ChildSelect");
    c.Method<&TList::PlayStartAnimation>("PlayStartAnimation");
    c.Method<&TList::FinishStartAnimation>("FinishStartAnimation");
    c.Method<&TList::GetPosWithIndex>("GetPosWithIndex");
    c.Method<&TList::GetIndex>("GetIndex");
    c.Method<&TList::GetIdx>("GetIdx");
    c.Method<&TList::ItemIsActive>("ItemIsActive");
    c.Method<&TList::GetItemWithId>("GetItemWithId");
    c.Method<&TList::GetAllItem>("GetAllItem");
}
VORPEL_REGISTER(TList);

void TList::Init() {
    constexpr Vector2 topLeft{0, 1};
    TListItem& prefab = Required(*this, itemPrefab, "itemPrefab");
    rectTransform().SetPivot(topLeft);
    prefab.transform().AsRect()->SetPivot(topLeft);
    if (!std::exchange(hasSeenTemplate, true)) isSelectable = prefab.As<TListItemSelectable>() != nullptr;
    Clear();
    isInit = false;
    if (prefab.totalDuration > 0) shouldRender = false;
}

void TList::InitDone() {
    isInit = true;
    if (entries.IsEmpty()) return;
    entries.SortByScore(sortClock);
    LayOut(0);
    if (entries.IsEmpty()) return;
    const int wanted = std::exchange(selectId, noId);
    ChildSelect(wanted != noId ? wanted : entries.Nearest(0).id);
}

void TList::Clear() {
    selectId = noId;
    currentPos = 0;
    const std::vector<Entry> shown = BoundInDisplayOrder();
    entries.Clear();
    for (const Entry& entry : shown) Unbind(*entry);
}

void TList::AddData(int id, int score, float size) {
    if (entries.Find(id)) {
        if (isInit) UpdateScore(id, score);
        return;
    }
    if (!std::isfinite(size)) throw Error("The size of an entry must be finite");
    if (size == templateSize)
        size = GetRectSize(Required(*this, itemPrefab, "itemPrefab").transform().AsRect()->GetRect());
    const auto entry = std::make_shared<TListDataItem>(TListDataItem{.id = id, .score = score, .size = size});
    if (isInit) {
        AddLive(entry);
    } else {
        entries.Append(entry);
    }
}

void TList::AddLive(const Entry& entry) {
    entries.Insert(entry, sortClock);
    LayOut(entry->index);
    if (isAutoScrollBottom && entry->index == entries.Count() - 1) {
        ScrollToBottom(true, autoTime);
    } else if (entry->index == 0) {
        // What was in view stays there.
        currentPos -= entry->size;
        if (isAutoScrollTop) ScrollToTop(true, autoTime);
    }
}

void TList::RemoveData(int id) {
    const Entry entry = entries.Find(id);
    if (!entry) return;
    const int index = entry->index;
    entries.Remove(*entry);
    Unbind(*entry);
    if (id == selectId) ChildSelect(entries.IsEmpty() ? noId : entries.Nearest(index).id);
    LayOut(index);
}

void TList::UpdateScore(int id, int score) {
    const Entry entry = entries.Find(id);
    if (!entry || entry->score == score) return;
    const int oldIndex = entry->index;
    entries.Remove(*entry);
    entry->score = score;
    entries.Insert(entry, sortClock);
    LayOut(std::min(oldIndex, entry->index));
}

void TList::UpdateSize(int id, int size) {
    const Entry entry = entries.Find(id);
    if (!entry) return;
    entry->size = static_cast<float>(size);
    if (entry->item && IsVisible(*entry)) {
        ApplySize(*entry);
        Render(*entry);
    }
    if (entry->index >= 0) LayOut(entry->index);
}

void TList::UpdateData(int id) {
    const Entry entry = entries.Find(id);
    if (entry && IsVisible(*entry)) Render(*entry);
}

void TList::UpdateAllData() {
    std::vector<Entry> shown = bound;
    std::sort(shown.begin(), shown.end(), [](const Entry& a, const Entry& b) { return a->serial < b->serial; });
    for (const Entry& entry : shown) {
        if (IsVisible(*entry)) Render(*entry);
    }
}

void TList::LayOut(int from) {
    if (entries.IsEmpty()) return;
    entries.LayOut(from, {gap, col, colGap, colSize});
    const TListDataItem& last = *entries.All().back();
    SetContentSize(last.pos + last.size + gap / 2);
    UpdateCurrentPos();
}

void TList::ScrollToIndex(int index, float time) {
    if (!entries.IsEmpty()) ScrollToPos(gap / 2 - entries.Nearest(index).pos, time);
}

void TList::ScrollToBottom(bool autoCheck, float time) {
    if (entries.IsEmpty()) return;
    const TListDataItem& last = *entries.All().back();
    if (!autoCheck || ShouldPos(last) - maskSize < last.size) ScrollToIndex(last.index, time);
}

void TList::ScrollToTop(bool autoCheck, float time) {
    if (entries.IsEmpty()) return;
    const TListDataItem& first = *entries.All().front();
    if (!autoCheck || ShouldPos(first) + 2 * first.size > 0) ScrollToIndex(0, time);
}

void TList::ChildSelect(int id) {
    if (preCheckSelectEvent && !preCheckSelectEvent(id)) return;
    if (id == selectId || !isSelectable) return;
    if (const Entry previous = entries.Find(selectId)) {
        MarkSelected(*previous, false);
        onDeSelectFunc(previous->id);
        UpdateData(previous->id);
    }
    const Entry next = entries.Find(id);
    if (!next) return;
    MarkSelected(*next, true);
    onSelectFunc(id);
    UpdateData(id);
    // A callback may have selected another entry meanwhile.
    if (const Entry rival = entries.Find(selectId); rival && rival != next) MarkSelected(*rival, false);
    MarkSelected(*next, true);
    selectId = id;
}

void TList::MarkSelected(TListDataItem& entry, bool isSelected) const {
    entry.isSelected = isSelected;
    if (auto* view = entry.item.As<TListItemSelectable>()) view->isSelected = isSelected;
}

float TList::GetPosWithIndex(int index) const {
    if (entries.IsEmpty()) throw Error("The list is empty");
    return -entries.Nearest(index).pos;
}

int TList::GetIndex(int id) const {
    const Entry entry = entries.Find(id);
    return entry ? entry->index : 0;
}

int TList::GetIdx(int index) const {
    if (index < 0) throw Error("There is no index {}", index);
    return index < entries.Count() ? entries.All()[index]->id : noId;
}

TListItem* TList::GetItemWithId(int id) const {
    const Entry entry = entries.Find(id);
    return entry ? entry->item.Get() : nullptr;
}

void TCircleList::Describe(Class<TCircleList, TList>& c) {
    c.Field<&TCircleList::length>("length", Authored | Scripted);
}
VORPEL_REGISTER(TCircleList);

Vector2 TCircleList::ViewPosition(const TListDataItem& entry, float shouldPos) const {
    const Rect& area = rectTransform().GetRect();
    const float radius = std::max(area.height / 2, length * area.width);
    const float fromCentre = area.height / 2 - shouldPos - entry.size / 2;
    return {radius - std::sqrt(std::max(radius * radius - fromCentre * fromCentre, 0.0f)), -shouldPos};
}

} // namespace vorpel

/*
 * Lends pooled views to the entries in the viewport and takes them back. UpdateCurrentPos drives
 * this: it fixes the offset in shownPos, gathers the entries that are near or bound, and has
 * UpdateEntry bind, place or recycle each. Bind and Unbind keep bound, the entries that were given
 * a view, in step with the pool. The start animation shows those views one by one and then turns
 * ordinary rendering on.
 */
#include "engine/world/Required.h"
#include "ui/controls/lists/TList.h"

namespace vorpel {
namespace {

// A removed entry has the index -1 and comes first. Two pointers to one listed entry end up side
// by side, which the call to unique needs.
void SortByIndex(std::vector<ListEntries::Entry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a->index < b->index; });
}

} // namespace

// Only an entry that is near the viewport or has a view can change, so no other is visited.
void TList::UpdateCurrentPos() {
    shownPos = currentPos;

    // A callback may start another update inside this one, which then finds no list to reuse.
    std::vector<Entry> affected = std::move(visited);
    // At an offset of -250, a viewport of 600 shows the content from 250 to 850.
    const auto near = entries.Around(-shownPos, maskSize - shownPos);
    // Copied before callbacks run, because the span points into the entries' own vector.
    affected.assign(near.begin(), near.end());
    affected.insert(affected.end(), bound.begin(), bound.end());
    SortByIndex(affected);
    affected.erase(std::unique(affected.begin(), affected.end()), affected.end());
    for (const Entry& entry : affected) UpdateEntry(entry);
    affected.clear();
    visited = std::move(affected);

    if (onMainShow && !entries.IsEmpty()) onMainShow(IdNearestCentre());
    onPositionUpdateFunc(entries.IsEmpty() ? 0 : ShouldPos(*entries.All().back()) - maskSize);
}

bool TList::IsVisible(const TListDataItem& entry) const {
    // Touching an edge counts: in a viewport of 600, an entry that starts at 600 is in view.
    return entry.index >= 0 && ShouldPos(entry) + entry.size >= 0 && ShouldPos(entry) <= maskSize;
}

void TList::UpdateEntry(const Entry& entry) {
    if (!IsVisible(*entry)) return Recycle(entry);
    const bool isNewlyBound = !IsBound(entry);
    if (isNewlyBound) Bind(entry);
    if (!entry->item) return;
    entry->item->transform().AsRect()->SetAnchoredPosition(ViewPosition(*entry, ShouldPos(*entry)));
    ApplySize(*entry);
    // Comes last, so that onRenderFunc finds the view placed and sized; an entry bound earlier is
    // not rendered again.
    if (isNewlyBound) Render(*entry);
}

int TList::IdNearestCentre() const {
    const auto distance = [&](const Entry& entry) {
        return std::abs(ShouldPos(*entry) + entry->size / 2 - maskSize / 2);
    };
    const auto isNearer = [&](const Entry& a, const Entry& b) { return distance(a) < distance(b); };

    // Any entry near the centre bounds how far from it the nearest can lie.
    const float centre = maskSize / 2 - shownPos;
    const auto& all = entries.All();
    // Where nothing lies at the centre, the place where the search ended still names a neighbour.
    // If that one is 40 away from a centre at 550, only 510 to 590 has to be searched.
    const float reach =
        distance(all[std::min<size_t>(entries.Around(centre, centre).data() - all.data(), all.size() - 1)]);
    const auto candidates = entries.Around(centre - reach, centre + reach);
    return candidates.empty() ? all.front()->id
                              : (*std::min_element(candidates.begin(), candidates.end(), isNearer))->id;
}

Vector2 TList::ViewPosition(const TListDataItem& entry, float shouldPos) const {
    return isVertical ? Vector2(entry.inversePos, -shouldPos) : Vector2(shouldPos, -entry.inversePos);
}

Ref<TListItem> TList::MakeView() {
    const Ref<TListItem> view = Instantiate(Required(*this, itemPrefab, "itemPrefab"), &transform());
    view->Init(this);
    view->gameObject().SetActive(true);
    return view;
}

void TList::Bind(const Entry& entry) {
    Unbind(*entry); // Its last view may have been destroyed.
    Ref<TListItem> view;
    while (!view) view = prefabPool.Get();
    entry->item = view;
    bound.push_back(entry);
    view->id = entry->id;
    // A reused view may still carry the mark of the entry it showed before.
    if (isSelectable) MarkSelected(*entry, entry->isSelected);
    view->gameObject().SetActive(true);
    if (!shouldRender && view) view->gameObject().SetActive(false);
}

/// Gives the view that has gone back to the pool, if there was one.
Ref<TListItem> TList::Unbind(TListDataItem& entry) {
    if (entry.item == nullptr) return nullptr;
    const Ref<TListItem> view = std::exchange(entry.item, nullptr);
    // An entry that has a view but is not bound is being recycled, and its view is in the pool already.
    if (std::erase_if(bound, [&](const Entry& each) { return each.get() == &entry; }) == 0 || !view) return nullptr;
    view->gameObject().SetActive(false);
    prefabPool.PushBack(view);
    return view;
}

/// The script hears of it while the entry still has its view, so that it can ask the list about both.
void TList::Recycle(const Entry& entry) {
    const Ref<TListItem> view = Unbind(*entry);
    if (!view || !onRecycleFunc) return;
    // The view is in the pool by now and is only lent back for the callback. A second Recycle of
    // this entry from inside it finds nothing in bound, so the view is not pooled twice.
    entry->item = view;
    onRecycleFunc(view.Get(), entry->id);
    // The callback may have brought the entry back into view, and then it keeps its view.
    if (entry->item == view && !IsBound(entry)) entry->item = nullptr;
}

void TList::ApplySize(const TListDataItem& entry) const {
    if (!entry.item) return;
    RectTransform& rect = *entry.item->transform().AsRect();
    rect.SetSizeDelta(SetVectorSize(rect.SizeDelta(), entry.size));
}

void TList::Render(const TListDataItem& entry) const {
    if (entry.item && shouldRender) onRenderFunc(entry.item.Get(), entry.id);
}

void TList::ClearPool() {
    for (const Entry& entry : std::exchange(bound, {})) entry->item = nullptr;
    prefabPool.Clear();
}

std::vector<TList::Entry> TList::BoundInDisplayOrder() const {
    std::vector<Entry> shown = bound;
    SortByIndex(shown);
    return shown;
}

void TList::SetViewsActive(bool active) const {
    for (const Entry& entry : BoundInDisplayOrder()) {
        if (entry->item) entry->item->gameObject().SetActive(active);
    }
}

Sequence TList::RunStartAnimation(Callback<void()> callback) {
    const TListItem& prefab = Required(*this, itemPrefab, "itemPrefab");
    // Read before the first wait, since the template may be gone when the sequence resumes.
    const float delayWithIndex = prefab.delayWithIndex;
    const float totalDuration = prefab.totalDuration;
    isLock = true;
    SetViewsActive(false);
    if (!prefab.startAnimations.empty()) {
        co_await EndOfFrame{};
        co_await EndOfFrame{};
    }

    const std::vector<Entry> shown = BoundInDisplayOrder();
    for (const Entry& entry : shown) {
        TListItem* view = entry->item.Get();
        if (!view) continue;
        view->PlayStartAnim();
        view->gameObject().SetActive(true);
        // Called directly, since Render does nothing while shouldRender is off.
        onRenderFunc(view, entry->id);
        // Five views at 0.1 seconds with a totalDuration of 0.3 take 5 * 0.1 + 0.3 = 0.8 seconds,
        // not counting the two frames above.
        if (delayWithIndex > 0) co_await Seconds{delayWithIndex};
    }
    if (totalDuration > 0) co_await Seconds{totalDuration};

    // Comes first, as UpdateAllData renders nothing until shouldRender is on. Views bound during
    // the waits are shown and filled by the next two calls.
    FinishStartAnimation();
    SetViewsActive(true);
    UpdateAllData();
    callback();
}

void TList::FinishStartAnimation() {
    isLock = false;
    shouldRender = true;
}

void TList::Start() {
    if (itemPrefab) itemPrefab->gameObject().SetActive(false);
}

void TList::OnEnable() {
    SetViewsActive(true);
    for (const Entry& entry : BoundInDisplayOrder()) {
        if (entry->item) entry->item->ResetAnim();
    }
}

void TList::GiveBack() {
    // Taken before Clear resets the indexes it sorts by; the copy also keeps the entries alive
    // through the loop.
    const std::vector<Entry> shown = BoundInDisplayOrder();
    entries.Clear();
    for (const Entry& entry : shown) {
        if (TListItem* view = entry->item.Get()) {
            view->Destroy();
            DestroyImmediate(&view->gameObject());
        }
    }
    ClearPool();
    onRenderFunc = nullptr;
    onClickFunc = nullptr;
    onSelectFunc = nullptr;
    onDeSelectFunc = nullptr;
}

} // namespace vorpel

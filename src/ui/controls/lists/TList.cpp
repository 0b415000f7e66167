/*
 * Fills, changes, scrolls and selects a list's entries on behalf of scripts, and leaves the views
 * to TListViews.cpp. Init empties the list, and entries then only collect until InitDone sorts
 * them, lays them out and selects one. Later changes of content or size go through LayOut, which
 * ends in UpdateCurrentPos, where entries gain or lose views. Script callbacks run in the middle
 * of these steps and may change the list, so an entry is held by shared pointer and its index or
 * the list's emptiness is looked at again afterwards.
 */
#include "ui/controls/lists/TList.h"

#include "engine/world/Required.h"

namespace vorpel {

void TList::Describe(Class<TList, TScroller>& c) {
    c.Doc(
        "A list or grid that keeps views only for the entries in its viewport. Scripts fill it between `Init` and "
        "`InitDone`; from then on every change shows at once.");
    c.Field<&TList::itemPrefab>("itemPrefab", Authored | Scripted)
        .Doc("The view that each visible entry is a copy of; `Init` fails without one, and `Start` hides it.");
    c.Field<&TList::isAutoScrollBottom>("isAutoScrollBottom", Authored | Scripted)
        .Doc(
            "After `InitDone`, an entry added at the end scrolls the list there in `autoTime` seconds if the end was "
            "near.");
    c.Field<&TList::isAutoScrollTop>("isAutoScrollTop", Authored | Scripted)
        .Doc(
            "After `InitDone`, an entry added at the start keeps the view still, then scrolls to it in `autoTime` "
            "seconds if the start was near.");
    c.Field<&TList::autoTime>("autoTime", Authored | Scripted)
        .Doc("Seconds that the scrolls of `isAutoScrollBottom` and `isAutoScrollTop` take; 0 or less jumps.");
    c.Field<&TList::isUpdateTween>("isUpdateTween", Authored | Scripted)
        .Doc("Not read by the list: a flag that templates and scripts may keep on it for their own use.");
    c.Field<&TList::sortClock>("sortClock", Authored | Scripted)
        .Doc(
            "True orders the entries by ascending `score`, false by descending; `InitDone` keeps equal scores in the "
            "order added.");
    c.Field<&TList::gap>("gap", Authored | Scripted)
        .Doc("Pixels between entries along the axis; half of it comes before the first entry and after the last.");
    c.Field<&TList::col>("col", Authored | Scripted)
        .Doc("Entries in each row across the axis, making a grid above 1; 0 or less puts every entry in one row.");
    c.Field<&TList::colGap>("colGap", Authored | Scripted)
        .Doc("Pixels between the columns of a grid across the axis; half of it comes before the first column.");
    c.Field<&TList::colSize>("colSize", Authored | Scripted)
        .Doc("The width of a grid's column across the axis, in pixels; `colGap` lies between columns.");
    c.Field<&TList::selectId>("selectId")
        .Doc(
            "The id of the selected entry, -1 for none. A value set before `InitDone` is selected then; without one "
            "the first entry is.");
    c.Field<&TList::isSelectable>("isSelectable")
        .Doc("Entries can be selected; the first `Init` sets it to whether `itemPrefab` is a `TListItemSelectable`.");

    c.Field<&TList::onRenderFunc>("onRenderFunc", Writable)
        .Doc(
            "`onRenderFunc(item, id)` fills a view: it is called with the `TListItem` and its entry's id (not its "
            "index) as the entry comes into view and on each update.");
    c.Field<&TList::onClickFunc>("onClickFunc", Writable)
        .Doc(
            "`onClickFunc(item, id)` is called with the view and its entry's id when a `TListItemClickable` view is "
            "clicked.");
    c.Field<&TList::onRecycleFunc>("onRecycleFunc", Writable)
        .Doc(
            "`onRecycleFunc(item, id)` is called as an entry leaves the viewport, while the view is still its, just "
            "before the view goes back to the pool.");
    c.Field<&TList::onSelectFunc>("onSelectFunc", Writable)
        .Doc(
            "`onSelectFunc(id)` is called with the entry's id as it becomes selected, before its view is rendered "
            "again.");
    c.Field<&TList::onDeSelectFunc>("onDeSelectFunc", Writable)
        .Doc("`onDeSelectFunc(id)` is called with the id of the selected entry as a selection moves away from it.");
    c.Field<&TList::onPositionUpdateFunc>("onPositionUpdateFunc", Writable)
        .Doc(
            "`onPositionUpdateFunc(distance)` is called after each scroll and layout with how many pixels the last "
            "entry starts beyond the viewport's end; 0 when empty.");
    c.Field<&TList::preCheckSelectEvent>("preCheckSelectEvent", Writable)
        .Doc(
            "`preCheckSelectEvent(id)` is asked before each selection, `ChildSelect`'s too; a false result keeps "
            "the selection as it is.");
    c.Field<&TList::onMainShow>("onMainShow", Writable)
        .Doc(
            "`onMainShow(id)` is called after each scroll and layout of a non-empty list with the id of the entry "
            "nearest the viewport's centre.");

    c.Method<&TList::Start>("Start").Doc("Hides `itemPrefab`, which stays as the template of the views.");
    c.Method<&TList::Init>("Init").Doc(
        "Begins filling: removes every entry and pins the list's and the template's pivots to the top left. "
        "Entries added now show at `InitDone`.");
    c.Method<&TList::InitDone>("InitDone")
        .Doc(
            "Ends filling: sorts the entries by score, lays them out, renders those in view and selects `selectId` "
            "or the first entry.");
    c.Method<&TList::Clear>("Clear").Doc(
        "Removes every entry and puts their views back in the pool, without `onDeSelectFunc`; the offset goes "
        "back to 0.");
    c.Method<&TList::ClearPool>("ClearPool")
        .Doc("Destroys every view, those in use too; entries in view get new ones at the next scroll or layout.");
    c.Method<&TList::AddData>("AddData")
        .Defaults(templateSize)
        .Doc("id, score, size",
             "Adds entry `id`, ordered by `score`, `size` pixels long (the template's length if left out). A known "
             "id only gets the new score, after `InitDone`.");
    c.Method<&TList::RemoveData>("RemoveData")
        .Doc("id",
             "Removes entry `id` and its view; if it was selected, the entry that takes its place is. An "
             "unknown id is ignored.");
    c.Method<&TList::UpdateScore>("UpdateScore")
        .Doc("id, score", "Gives entry `id` the new `score` and moves it to its place by that score at once.");
    c.Method<&TList::UpdateSize>("UpdateSize")
        .Doc("id, size",
             "Makes entry `id` `size` whole pixels long, lays out the entries from it on again and "
             "renders its view if in view.");
    c.Method<&TList::UpdateData>("UpdateData")
        .Doc("id",
             "Calls `onRenderFunc` again for entry `id` if it is in view; out of view it is rendered as it "
             "comes in.");
    c.Method<&TList::UpdateAllData>("UpdateAllData")
        .Doc("Calls `onRenderFunc` again for every entry in view, in the order that they were added.");
    c.Method<&TList::ScrollToIndex>("ScrollToIndex")
        .Doc("index, time",
             "Scrolls the entry at the 0-based `index` (clamped to the list) to the start, over "
             "`time` seconds; at once if 0 or less.");
    c.Method<&TList::ScrollToBottom>("ScrollToBottom")
        .Doc("autoCheck, time",
             "Scrolls to the last entry over `time` seconds; with `autoCheck`, only if it already "
             "starts within its own length of the viewport's end.");
    c.Method<&TList::ScrollToTop>("ScrollToTop")
        .Doc("autoCheck, time",
             "Scrolls to the first entry over `time` seconds; with `autoCheck`, only if it lies "
             "within twice its length of the viewport's start.");
    c.Method<&TList::ChildSelect>("ChildSelect")
        .Doc("id",
             "Selects entry `id` if `isSelectable` and `preCheckSelectEvent` allow; an unknown id deselects "
             "but leaves `selectId` as it was.");
    c.Method<&TList::PlayStartAnimation>("PlayStartAnimation")
        .Doc("callback",
             "Locks the list and shows its views one by one, `delayWithIndex` seconds apart, playing "
             "their `startAnimations`; then calls `callback()`.");
    c.Method<&TList::FinishStartAnimation>("FinishStartAnimation")
        .Doc(
            "Unlocks drags and lets `onRenderFunc` run again, as the end of `PlayStartAnimation` does; a running "
            "animation goes on.");
    c.Method<&TList::GetPosWithIndex>("GetPosWithIndex")
        .Doc("index",
             "Minus the position in pixels of the entry at the 0-based `index` (clamped) from the content's start; an "
             "error on an empty list.");
    c.Method<&TList::GetIndex>("GetIndex")
        .Doc("id", "The 0-based place of entry `id` in display order; 0 for an unknown id, as for the first.");
    c.Method<&TList::GetIdx>("GetIdx").Doc(
        "index",
        "The id of the entry at the 0-based `index`, or -1 beyond the end; a negative index is an "
        "error.");
    c.Method<&TList::ItemIsActive>("ItemIsActive")
        .Doc("id", "True while entry `id` has a view, which is while it is in view.");
    c.Method<&TList::GetItemWithId>("GetItemWithId")
        .Doc("id", "The view of entry `id`, or nil while it is out of view or unknown.");
    c.Method<&TList::GetAllItem>("GetAllItem")
        .Doc(
            "Every `TListItem` below the list, inactive ones too: views in use, pooled ones and a template kept "
            "there.");
}
VORPEL_REGISTER(TList);

void TList::Init() {
    constexpr Vector2 topLeft{0, 1};
    TListItem& prefab = Required(*this, itemPrefab, "itemPrefab");
    rectTransform().SetPivot(topLeft);
    prefab.transform().AsRect()->SetPivot(topLeft);
    // Taken from the template only once, so a value set later survives the next Init.
    if (!std::exchange(hasSeenTemplate, true)) isSelectable = prefab.As<TListItemSelectable>() != nullptr;
    Clear();
    isInit = false;
    // From here Bind keeps new views inactive and Render calls nothing, until FinishStartAnimation
    // turns rendering on again.
    if (prefab.totalDuration > 0) shouldRender = false;
}

void TList::InitDone() {
    // Set even for an empty list, so that the next AddData shows its entry at once.
    isInit = true;
    if (entries.IsEmpty()) return;
    entries.SortByScore(sortClock);
    LayOut(0);
    // Laying out runs callbacks, and one of them may have emptied the list.
    if (entries.IsEmpty()) return;
    // With selectId back at -1, ChildSelect does not take the wanted id for one already selected,
    // and it finds no earlier selection to report to onDeSelectFunc.
    const int wanted = std::exchange(selectId, noId);
    ChildSelect(wanted != noId ? wanted : entries.Nearest(0).id);
}

void TList::Clear() {
    selectId = noId;
    currentPos = 0;
    // Copied while the indexes it sorts by still hold, since clearing the entries sets them to -1.
    // Unbind is then called directly, so onRecycleFunc hears nothing.
    const std::vector<Entry> shown = BoundInDisplayOrder();
    entries.Clear();
    for (const Entry& entry : shown) Unbind(*entry);
}

void TList::AddData(int id, int score, float size) {
    // Ids stay unique here: a known one keeps its size, and before InitDone its score too.
    if (entries.Find(id)) {
        if (isInit) UpdateScore(id, score);
        return;
    }
    // Each row's position builds on the row before, so one infinite or NaN size would spread to
    // the rows after it.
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
    // A list of one entry takes this branch if isAutoScrollBottom is on, though the entry is also
    // the first. If a callback emptied the list during LayOut, the index -1 equals Count() - 1
    // here, and ScrollToBottom returns at once.
    if (isAutoScrollBottom && entry->index == entries.Count() - 1) {
        ScrollToBottom(true, autoTime);
    } else if (entry->index == 0) {
        // What was in view stays there.
        currentPos -= entry->size;
        // ScrollToTop measures with shownPos, which still holds the offset from before the shift
        // above.
        if (isAutoScrollTop) ScrollToTop(true, autoTime);
    }
}

void TList::RemoveData(int id) {
    const Entry entry = entries.Find(id);
    if (!entry) return;
    const int index = entry->index;
    entries.Remove(*entry);
    Unbind(*entry);
    // With the entry gone, its index names the one that followed it, or the new last one if the
    // end was removed. The old id is no longer found, so onDeSelectFunc is not called for it.
    if (id == selectId) ChildSelect(entries.IsEmpty() ? noId : entries.Nearest(index).id);
    LayOut(index);
}

void TList::UpdateScore(int id, int score) {
    const Entry entry = entries.Find(id);
    if (!entry || entry->score == score) return;
    const int oldIndex = entry->index;
    // Taking the entry out and putting it back leaves bound alone, so a view in use stays with it.
    entries.Remove(*entry);
    entry->score = score;
    entries.Insert(entry, sortClock);
    // The entries between the old and the new place all shift, so a move from 2 to 5 and one from
    // 5 to 2 both start at 2.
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
    // The render callback may have removed the entry, which leaves it with the index -1.
    if (entry->index >= 0) LayOut(entry->index);
}

void TList::UpdateData(int id) {
    const Entry entry = entries.Find(id);
    if (entry && IsVisible(*entry)) Render(*entry);
}

void TList::UpdateAllData() {
    // A copy, because a callback can change bound during the loop. It can also take a later entry
    // out of view, hence the test before each render.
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
    // With a gap of 15, three entries of 100 in one column start at 7.5, 122.5 and 237.5, so the
    // content is 237.5 + 100 + 7.5 = 345 long.
    SetContentSize(last.pos + last.size + gap / 2);
    UpdateCurrentPos();
}

void TList::ScrollToIndex(int index, float time) {
    // Offsets fall as the list scrolls on. With a gap of 15, the first entry at 7.5 gives 0 and a
    // second one at 122.5 gives -115, which leaves half a gap before it.
    if (!entries.IsEmpty()) ScrollToPos(gap / 2 - entries.Nearest(index).pos, time);
}

void TList::ScrollToBottom(bool autoCheck, float time) {
    if (entries.IsEmpty()) return;
    const TListDataItem& last = *entries.All().back();
    // In a viewport of 600, a last entry 100 long counts as near while it starts before 700.
    if (!autoCheck || ShouldPos(last) - maskSize < last.size) ScrollToIndex(last.index, time);
}

void TList::ScrollToTop(bool autoCheck, float time) {
    if (entries.IsEmpty()) return;
    const TListDataItem& first = *entries.All().front();
    // At an offset of -150, a first entry at 7.5 that is 100 long gives -150 + 7.5 + 200 = 57.5
    // and counts as near; at -250 the sum is -42.5 and it does not.
    if (!autoCheck || ShouldPos(first) + 2 * first.size > 0) ScrollToIndex(0, time);
}

// Asks first, then deselects the old entry, selects the new one and only at the end stores
// selectId, so the callbacks still read the old id there. The check is asked even for an id that
// is already selected.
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
    // Repeated because a selection made inside a callback may have cleared this mark; the outer
    // call has the last word.
    MarkSelected(*next, true);
    selectId = id;
}

// The entry's flag outlives its view, and Bind copies it to the next one. Without a selectable
// view only the flag changes.
void TList::MarkSelected(TListDataItem& entry, bool isSelected) const {
    entry.isSelected = isSelected;
    if (auto* view = entry.item.As<TListItemSelectable>()) view->isSelected = isSelected;
}

// Differs by half a gap from the offset that ScrollToIndex uses: with a gap of 15, an entry at
// 122.5 gives -122.5 here and -115 there.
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

// Inside onRecycleFunc this still finds the view, which Recycle puts back on the entry for that
// call.
TListItem* TList::GetItemWithId(int id) const {
    const Entry entry = entries.Find(id);
    return entry ? entry->item.Get() : nullptr;
}

void TCircleList::Describe(Class<TCircleList, TList>& c) {
    c.Doc("A vertical list bent onto an arc, so that the entry at the centre touches the left edge.");
    c.Field<&TCircleList::length>("length", Authored | Scripted)
        .Doc("The arc's radius in widths of the list; the radius is never less than half the list's height.");
}
VORPEL_REGISTER(TCircleList);

// Only the distance from the centre sets the place across, so inversePos, and with it the columns
// of a grid, has no effect.
Vector2 TCircleList::ViewPosition(const TListDataItem& entry, float shouldPos) const {
    const Rect& area = rectTransform().GetRect();
    const float radius = std::max(area.height / 2, length * area.width);
    const float fromCentre = area.height / 2 - shouldPos - entry.size / 2;
    // For a list 300 wide and 600 high with length 2 the radius is 600: an entry at the centre
    // gets 0, and one whose middle is 300 away gets 600 - sqrt(360000 - 90000), about 80. An entry
    // partly outside the viewport can have its middle beyond the radius; the root is then taken of
    // 0 instead of a negative number.
    return {radius - std::sqrt(std::max(radius * radius - fromCentre * fromCentre, 0.0f)), -shouldPos};
}

} // namespace vorpel

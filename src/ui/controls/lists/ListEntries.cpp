/*
 * Keeps the entries twice, in display order and by id, and gives each its index and its place
 * along the axis. Insertion, removal and sorting renumber at once but leave positions stale, so
 * LayOut has to follow, from the lowest index touched, before Around is asked. Around then finds a
 * stretch by binary search as long as positions never fall.
 */
#include "ui/controls/lists/ListEntries.h"

namespace vorpel {

ListEntries::Entry ListEntries::Find(int id) const {
    const auto found = datasMap.find(id);
    return found != datasMap.end() ? found->second : nullptr;
}

void ListEntries::Append(const Entry& entry) {
    Place(entry, Count());
    isMonotonic = false; // It has no position yet.
}

void ListEntries::Insert(const Entry& entry, bool ascending) {
    // With ascending scores 10, 20, 20 under ids 1, 5, 9, a new 20 under id 7 stops at id 9 and
    // gets index 2.
    const auto comesAfter = [&](const Entry& other) {
        if (other->score == entry->score) return other->id > entry->id;
        return ascending == (other->score > entry->score);
    };
    Place(entry, static_cast<int>(std::find_if(datas.begin(), datas.end(), comesAfter) - datas.begin()));
}

void ListEntries::Place(const Entry& entry, int index) {
    // An entry that is taken out and put back by a score change keeps its first serial.
    if (entry->serial == 0) entry->serial = ++lastSerial;
    datasMap.emplace(entry->id, entry);
    datas.insert(datas.begin() + index, entry);
    Renumber(index);
}

void ListEntries::Remove(TListDataItem& entry) {
    const int index = std::exchange(entry.index, -1);
    datasMap.erase(entry.id);
    datas.erase(datas.begin() + index);
    Renumber(index);
}

void ListEntries::Clear() {
    for (const Entry& entry : datas) entry->index = -1;
    datasMap.clear();
    datas.clear();
}

void ListEntries::SortByScore(bool ascending) {
    std::stable_sort(datas.begin(), datas.end(), [&](const Entry& a, const Entry& b) {
        return ascending ? a->score < b->score : a->score > b->score;
    });
    Renumber(0);
}

void ListEntries::Renumber(int from) {
    for (int i = from; i < Count(); ++i) datas[i]->index = i;
}

void ListEntries::LayOut(int from, const Grid& grid) {
    if (from == 0) {
        longest = 0;
        isMonotonic = true;
    }
    for (int i = from; i < Count(); ++i) {
        TListDataItem& entry = *datas[i];
        // With 3 columns, entry 7 lies in row 2, column 1, and is placed after entry 3, which
        // begins row 1.
        const int row = grid.col > 0 ? i / grid.col : 0;
        const TListDataItem* rowBefore = row > 0 ? datas[static_cast<size_t>(row - 1) * grid.col].get() : nullptr;
        entry.pos = rowBefore ? grid.gap + rowBefore->pos + rowBefore->size : grid.gap / 2;
        entry.inversePos = grid.colGap / 2 + (grid.colGap + grid.colSize) * static_cast<float>(i - row * grid.col);
        longest = std::max(longest, entry.size);
        isMonotonic = isMonotonic && entry.size >= 0 && (i == 0 || entry.pos >= datas[i - 1]->pos);
    }
}

std::span<const ListEntries::Entry> ListEntries::Around(float start, float end) const {
    if (!isMonotonic) return datas;
    // The caller adds the same numbers in another order, and rounding must not lose it an entry at the very edge.
    const float slack = 1 + (std::abs(start) + std::abs(end) + longest) * 1e-6f;
    // An entry that starts up to the longest size before the stretch can still reach into it.
    const float lowest = start - longest - slack;
    const float highest = end + slack;
    const auto first = std::partition_point(datas.begin(), datas.end(), [&](auto& each) { return each->pos < lowest; });
    return {first, std::partition_point(first, datas.end(), [&](auto& each) { return each->pos <= highest; })};
}

} // namespace vorpel

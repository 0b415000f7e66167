#pragma once

#include <span>
#include <unordered_map>

#include "ui/controls/lists/TListItem.h"

namespace vorpel {

/// One entry of a list. Positions are measured from the start of the content.
struct TListDataItem {
    int id = 0;
    int score = 0;
    float size = 0;
    float pos = 0;
    float inversePos = 0;     ///< Across the axis.
    int index = -1;           ///< Negative while it is in no list.
    std::uint64_t serial = 0; ///< Rises in the order that entries were added.
    bool isSelected = false;
    Ref<TListItem> item; ///< Its view, while it is visible.
};

/// A list's entries in display order, with their layout. An entry is shared, since a callback may remove one that the
/// list is still working on.
class ListEntries {
public:
    using Entry = std::shared_ptr<TListDataItem>;

    struct Grid {
        float gap;
        int col; ///< Unless above 0, all lie in one row.
        float colGap;
        float colSize;
    };

    const std::vector<Entry>& All() const { return datas; }
    bool IsEmpty() const { return datas.empty(); }
    int Count() const { return static_cast<int>(datas.size()); }

    /// Null for an unknown id.
    Entry Find(int id) const;

    /// The nearest to an index outside the list, which must not be empty.
    const TListDataItem& Nearest(int index) const { return *datas[Clamp(index, 0, Count() - 1)]; }

    void Append(const Entry& entry);

    /// By its score, and among equal scores by its id.
    void Insert(const Entry& entry, bool ascending);
    void Remove(TListDataItem& entry);
    void Clear();
    void SortByScore(bool ascending);

    /// Places the entries from that index on. A row starts after the first entry of the row before it.
    void LayOut(int from, const Grid& grid);

    /// At least the entries that reach into that stretch of the content, and few others.
    std::span<const Entry> Around(float start, float end) const;

private:
    void Place(const Entry& entry, int index);
    void Renumber(int from);

    std::vector<Entry> datas;
    std::unordered_map<int, Entry> datasMap;
    std::uint64_t lastSerial = 0;
    float longest = 0;
    bool isMonotonic = true; ///< Positions never fall and no size is negative, so they can be searched.
};

} // namespace vorpel

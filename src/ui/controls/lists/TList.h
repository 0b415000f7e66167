#pragma once

#include "core/pools/EasyObjectPool.h"
#include "ui/controls/lists/ListEntries.h"
#include "ui/controls/lists/TScroller.h"

namespace vorpel {

/// A list or grid that keeps views only for the entries in its viewport. Scripts fill it between `Init` and
/// `InitDone`; from then on every change shows at once. Any of its callbacks may change or destroy it.
class TList : public TScroller {
public:
    static void Describe(Class<TList, TScroller>& c);

    static constexpr int noId = -1;
    static constexpr float templateSize = -1;

    void Init();
    void InitDone();
    void Clear();

    /// Destroys every view, those in use too.
    void ClearPool();

    // An id that is not in the list is ignored, and none is ever there twice.
    void AddData(int id, int score, float size = templateSize);
    void RemoveData(int id);
    void UpdateScore(int id, int score);
    void UpdateSize(int id, int size);
    void UpdateData(int id);
    void UpdateAllData();

    void ScrollToIndex(int index, float time);

    // With `autoCheck`, only when that end is near.
    void ScrollToBottom(bool autoCheck, float time);
    void ScrollToTop(bool autoCheck, float time);

    /// An unknown id deselects, and leaves `selectId` as it was.
    void ChildSelect(int id);

    /// Shows the views one after another, with the list locked meanwhile.
    void PlayStartAnimation(Callback<void()> callback) { StartSequence(RunStartAnimation(std::move(callback))); }
    void FinishStartAnimation();

    float GetPosWithIndex(int index) const;
    /// 0 for an unknown id.
    int GetIndex(int id) const;
    /// The id at that index, or `noId` beyond the end.
    int GetIdx(int index) const;
    bool ItemIsActive(int id) const { return GetItemWithId(id) != nullptr; }
    TListItem* GetItemWithId(int id) const;
    std::vector<TListItem*> GetAllItem() const { return gameObject().GetComponentsInChildren<TListItem>(true); }

    void Start() override;
    void OnEnable() override;
    void GiveBack() override;

    Ref<TListItem> itemPrefab;

    Callback<void(TListItem*, int)> onRenderFunc;
    Callback<void(TListItem*, int)> onClickFunc;
    Callback<void(TListItem*, int)> onRecycleFunc;
    Callback<void(int)> onSelectFunc;
    Callback<void(int)> onDeSelectFunc;
    Callback<bool(int)> preCheckSelectEvent;
    Callback<void(int)> onMainShow;             ///< With the entry nearest the viewport's centre.
    Callback<void(float)> onPositionUpdateFunc; ///< With how far the last entry starts beyond the viewport.

    bool isAutoScrollBottom = true;
    bool isAutoScrollTop = true;
    float autoTime = 0.5f;
    bool isUpdateTween = false; ///< Only carried, for scripts.
    bool sortClock = true;      ///< Ascending.
    float gap = 15;
    int col = 1;
    float colGap = 15;
    float colSize = 300;
    bool isSelectable = false;
    int selectId = noId;

protected:
    void UpdateCurrentPos() override;

    /// The anchored position of a view that starts at `shouldPos` in the viewport.
    virtual Vector2 ViewPosition(const TListDataItem& entry, float shouldPos) const;

private:
    using Entry = ListEntries::Entry;

    void AddLive(const Entry& entry);
    void LayOut(int from);
    void MarkSelected(TListDataItem& entry, bool isSelected) const;

    // Views; in TListViews.cpp.
    float ShouldPos(const TListDataItem& entry) const { return shownPos + entry.pos; }
    bool IsVisible(const TListDataItem& entry) const;
    void UpdateEntry(const Entry& entry);
    int IdNearestCentre() const;
    Ref<TListItem> MakeView();
    void Bind(const Entry& entry);
    bool IsBound(const Entry& entry) const { return std::ranges::find(bound, entry) != bound.end(); }
    Ref<TListItem> Unbind(TListDataItem& entry);
    void Recycle(const Entry& entry);
    void ApplySize(const TListDataItem& entry) const;
    void Render(const TListDataItem& entry) const;
    std::vector<Entry> BoundInDisplayOrder() const;
    void SetViewsActive(bool active) const;
    Sequence RunStartAnimation(Callback<void()> callback);

    ListEntries entries;
    std::vector<Entry> bound;   ///< Those that have been given a view.
    std::vector<Entry> visited; ///< Only keeps its memory for the next position update.
    EasyObjectPool<Ref<TListItem>> prefabPool{[this] { return MakeView(); },
                                              [](const Ref<TListItem>& view) {
                                                  if (view) Destroy(&view->gameObject());
                                              }};
    float shownPos = 0; ///< The offset at the last position update.
    bool hasSeenTemplate = false;
    bool isInit = false;
    bool shouldRender = true;
};

/// A vertical list bent onto an arc: the entry at the centre touches the left edge.
class TCircleList final : public TList {
public:
    static void Describe(Class<TCircleList, TList>& c);

    float length = 2; ///< The radius, in widths of the list.

private:
    Vector2 ViewPosition(const TListDataItem& entry, float shouldPos) const override;
};

} // namespace vorpel

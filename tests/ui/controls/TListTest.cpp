/*
 * Checks TList, a scrolling list with views for the entries in its viewport, and some variants of
 * it. PlainList computes the same answers by brute force, and one test feeds both the same random
 * edits and compares what they report. The other tests fill a list through the fixture and read
 * the recorded events, the places of views or the scroll position. Scroll offsets start at zero
 * and go negative on the way down, while entry positions in the model grow downwards.
 */
#include <random>
#include <set>

#include "engine/toolkit/canvas/UIImage.h"
#include "support/Allocations.h"
#include "support/UITest.h"
#include "ui/controls/lists/TList.h"

namespace vorpel {
namespace {

/// The list said plainly: lay everything out, then visit every entry.
struct PlainList {
    struct Row {
        int id;
        int score;
        float size;
        float pos = 0;
        bool hasView = false;
    };

    // Keeps the rows sorted by score and then by id, which the positions in Show rely on: score 5
    // with id 3 goes after (5, 1) and before (5, 8).
    void Insert(const Row& row) {
        const auto isAfter = [&](const Row& other) {
            return std::pair(other.score, other.id) > std::pair(row.score, row.id);
        };
        rows.insert(std::find_if(rows.begin(), rows.end(), isAfter), row);
    }

    // Events come in a fixed order that the comparison covers too: renders and recycles by index,
    // then the main entry, then the end.
    void Show(float offset) {
        constexpr float gap = 15;
        const Row* main = nullptr;
        const auto distance = [&](const Row& row) { return std::abs(offset + row.pos + row.size / 2 - viewport / 2); };
        for (size_t i = 0; i < rows.size(); ++i) {
            Row& row = rows[i];
            // The first line of entries starts at half a gap. A later line starts below the first
            // entry of the line above, whatever its neighbours measure: with three columns, entry
            // 7 looks at (7 / 3 - 1) * 3 = 3.
            row.pos = i < col ? gap / 2 : gap + rows[(i / col - 1) * col].pos + rows[(i / col - 1) * col].size;
            const bool isVisible = IsVisible(row, offset);
            if (std::exchange(row.hasView, isVisible) != isVisible) {
                events.push_back(fmt::format("{} {}", isVisible ? "render" : "recycle", row.id));
            }
            // Strictly less, so the earlier of two equally near entries stays the main one.
            if (!main || distance(row) < distance(*main)) main = &row;
        }
        if (main) events.push_back(fmt::format("main {}", main->id));
        events.push_back(fmt::format("end {}", rows.empty() ? 0 : offset + rows.back().pos - viewport));
    }

    bool IsVisible(const Row& row, float offset) const {
        // Both edges count, so a row that just touches the viewport has a view.
        return offset + row.pos + row.size >= 0 && offset + row.pos <= viewport;
    }

    size_t col;
    float viewport = 500;
    std::vector<Row> rows;
    std::vector<std::string> events;
};

} // namespace

class Lists : public UITest {
protected:
    template <class Item = TListItem, class List = TList>
    void MakeList() {
        list = &Add<List>({0, 0, 300, 500});
        auto& prefab = Add<UIImage>({0, 0, 300, 100}, &list->transform()).gameObject().template AddComponent<Item>();
        // With anchors at the top left, places count from that corner and y is negative on the way
        // down.
        prefab.transform().AsRect()->SetAnchorMin({0, 1});
        prefab.transform().AsRect()->SetAnchorMax({0, 1});
        list->itemPrefab = &prefab;
        list->onRenderFunc = [this](TListItem*, int id) { Note("render", id); };
        list->onRecycleFunc = [this](TListItem*, int id) { Note("recycle", id); };
        list->onSelectFunc = [this](int id) { Note("select", id); };
        list->onDeSelectFunc = [this](int id) { Note("deselect", id); };
        SetGlobal("list", list);
    }

    void Fill(int count) {
        list->Init();
        for (int id = 0; id < count; ++id) list->AddData(id, id);
        list->InitDone();
    }

    template <class Number>
    void Note(const char* what, Number number) {
        events.push_back(fmt::format("{} {}", what, number));
    }

    // Empties the log as it hands it over, so each expectation sees what happened since the last
    // one.
    std::vector<std::string> Events() { return std::exchange(events, {}); }
    // Needs an entry that has a view, as GetItemWithId gives null for one that was scrolled away.
    Vector2 PlaceOf(int id) { return list->GetItemWithId(id)->transform().AsRect()->AnchoredPosition(); }

    // Turns null when a callback destroys the list, which one test below checks for after each
    // step.
    Ref<TList> list;
    std::vector<std::string> events;
};

TEST_F(Lists, RaiseWhatAListThatVisitsEveryEntryWould) {
    for (const int columns : {1, 2, 3}) {
        MakeList();
        list->col = columns;
        // The model has no automatic scrolling, so the list must not move by itself.
        list->isAutoScrollBottom = list->isAutoScrollTop = false;
        list->onMainShow = [this](int id) { Note("main", id); };
        list->onPositionUpdateFunc = [this](float beyond) { Note("end", beyond); };
        Fill(0);
        PlainList model{static_cast<size_t>(columns)};
        // A fixed seed and plain remainders repeat the same run everywhere, while the standard's
        // distributions may differ between libraries.
        std::mt19937 random(columns);
        const auto upTo = [&](size_t limit) { return static_cast<int>(random() % limit); };

        for (int id = 0; id < 1500; ++id) {
            // An edit is modelled at the offset from before it. A scroll reads the offset again,
            // as the list may settle elsewhere than asked.
            float offset = list->currentPos;
            // Fewer than two rows force an add, so a removal can't empty the list.
            const int action = model.rows.size() < 2 ? 0 : upTo(7);
            const auto picked = model.rows.begin() + (model.rows.empty() ? 0 : upTo(model.rows.size()));
            if (action < 2) {
                // About one row in twenty is 900 high, more than the viewport of 500, and heights
                // of zero occur too.
                const PlainList::Row row{id, upTo(50), static_cast<float>(upTo(20) == 0 ? 900 : upTo(120))};
                list->AddData(row.id, row.score, row.size);
                model.Insert(row);
            } else if (action == 2) {
                list->RemoveData(picked->id);
                model.rows.erase(picked);
            } else if (action == 3) {
                PlainList::Row moved = *picked;
                // Adds 1 to 49 modulo 50, so the score does change.
                list->UpdateScore(moved.id, moved.score = (moved.score + 1 + upTo(49)) % 50);
                model.rows.erase(picked);
                model.Insert(moved);
            } else if (action == 4 && !picked->hasView) {
                // Reached for an entry without a view; one in view falls through to a scroll.
                list->UpdateSize(picked->id, ToInt(picked->size = static_cast<float>(upTo(200))));
            } else {
                list->ScrollToPos(action == 5 ? -picked->pos : offset + static_cast<float>(upTo(400) - 200), 0);
                offset = list->currentPos;
            }
            model.Show(offset);
            ASSERT_EQ(Events(), std::exchange(model.events, {})) << columns << " columns, step " << id;
        }
    }
}

TEST_F(Lists, PlaceViewsInRowsOrOnAnArc) {
    MakeList();
    list->col = 3;
    Fill(5);
    // Entry 4 is in the second column and line: x = 7.5 + 300 + 15 and y = -(7.5 + 100 + 15).
    EXPECT_EQ(PlaceOf(4), Vector2(322.5f, -122.5f));

    MakeList<TListItem, TCircleList>();
    Run("list.length = 0 list.gap = 0");
    Fill(6);
    // The numbers fit a radius of 250, half the viewport. Entry 2 is at mid-height, so x is 0.
    // Entry 0 is 200 away, and 250 - sqrt(250 * 250 - 200 * 200) = 100. Entry 5 is 300 away and
    // gets the full 250.
    EXPECT_EQ(PlaceOf(2), Vector2(0, -200));
    EXPECT_EQ(PlaceOf(0), Vector2(100, 0));
    EXPECT_EQ(PlaceOf(5), Vector2(250, -500)); // Beyond the radius.
}

TEST_F(Lists, SelectByClickUnlessVetoedOrDragged) {
    MakeList<TListItemSelectable>();
    list->preCheckSelectEvent = [](int id) { return id != 2; };
    Fill(3);
    EXPECT_THAT(Events(), ElementsAre("render 0", "render 1", "render 2", "select 0", "render 0"));
    list->rectTransform().SetAnchoredPosition({0, 500});
    Frames();

    // The click lands on entry 2, which is vetoed, and the drag on entry 1 counts as scrolling, so
    // neither selects.
    Click({100, 200});
    Drag({100, 290}, {100, 330}, 2);
    Advance(1);
    EXPECT_THAT(Events(), IsEmpty());
    Click({100, 330});
    EXPECT_THAT(Events(), ElementsAre("deselect 0", "render 0", "select 1", "render 1"));

    list->preCheckSelectEvent = nullptr;
    // Removing the selected entry passes the selection on to entry 2, without a deselect for the
    // one that is gone.
    list->RemoveData(1);
    EXPECT_THAT(Events(), ElementsAre("select 2", "render 2"));
}

TEST_F(Lists, FollowANewLastEntryOnlyWhileTheEndIsInView) {
    MakeList();
    Fill(10);
    list->AddData(10, 10);
    Advance(1);
    EXPECT_EQ(list->currentPos, 0);
    list->ScrollToBottom(false, 0);
    list->AddData(11, 11);
    Advance(1);
    // Twelve entries of 100 + 15 make 1380, so the end is in view at 500 - 1380 = -880.
    EXPECT_EQ(list->currentPos, 500 - 12 * 115);
}

TEST_F(Lists, RevealViewsOneByOneWhileLocked) {
    MakeList();
    clock->step = 0.25;
    // Set before Fill, as the views are copies of the prefab. Entry 1 ends after 0.25 + 0.5
    // seconds, which is three frames.
    list->itemPrefab->totalDuration = 0.5f;
    list->itemPrefab->delayWithIndex = 0.25f;
    Fill(2);
    EXPECT_THAT(Events(), IsEmpty());
    list->PlayStartAnimation([this] { Note("done in frame", Time::FrameCount()); });
    EXPECT_TRUE(list->isLock && !list->GetItemWithId(1)->gameObject().ActiveSelf());
    Frames(6);
    EXPECT_THAT(Events(), ElementsAre("render 0", "render 1", "render 0", "render 1", "done in frame 4"));
    EXPECT_FALSE(list->isLock);
}

TEST_F(Lists, TellOfARecycledViewWhileItsEntryStillHasIt) {
    MakeList();
    Run(R"(heard = {}
           list.onRecycleFunc = function(view, id)
               heard[#heard + 1] = string.format('%d:%s', id, tostring(list:GetItemWithId(id) == view))
           end)");
    Fill(20);
    list->rectTransform().SetAnchoredPosition({0, 500});
    // Moves the content by 250. Entries 0 and 1 end at 107.5 and 222.5 and leave, while entry 2
    // ends at 337.5 and stays.
    Drag({150, 100}, {150, 350});
    Frames();
    EXPECT_EQ(Eval<std::string>("table.concat(heard, ' ')"), "0:true 1:true");
    EXPECT_EQ(list->GetItemWithId(0), nullptr);
    EXPECT_EQ(list->GetItemWithId(1), nullptr);
}

TEST_F(Lists, StayConsistentWhateverACallbackDoes) {
    for (const char* callback : {"onRenderFunc", "onRecycleFunc", "onMainShow"}) {
        for (const char* change :
             {"list:RemoveData(list:GetIdx(0))", "list:RemoveData(id)", "list:AddData(99, -1)", "list:Clear()",
              "list:ClearPool()", "list:ScrollToIndex(9, 0)",
              "Engine.DestroyImmediate(list:GetAllItem()[2].gameObject)", "Engine.DestroyImmediate(list.gameObject)"}) {
            MakeList();
            // The callback clears itself first, so the change happens once and can't recurse. "b
            // or a" finds the id both in (view, id) and in onMainShow, which passes the id alone.
            Run(fmt::format("list.{0} = function(a, b) local id = b or a list.{0} = nil {1} end", callback, change));
            Fill(20);
            if (list) list->PlayStartAnimation({});
            if (list) list->ScrollToPos(-700, 0.1f);
            Advance(0.2);
            if (!list) continue;

            list->ScrollToPos(list->currentPos, 0);
            std::set<int> shown;
            for (const TListItem* view : list->GetAllItem()) {
                if (!view->gameObject().ActiveSelf()) continue;
                EXPECT_EQ(list->GetItemWithId(view->id), view) << callback << ": " << change;
                shown.insert(list->GetIndex(view->id));
            }
            if (list->GetIdx(0) != TList::noId) {
                // An entry of 100 has a view when its start lies within a span of 500 + 100 units,
                // and at a spacing of 115 such a span holds at least five.
                ASSERT_GE(shown.size(), 5u) << callback << ": " << change;
                // Highest minus lowest plus one equals the count when no index between them is
                // missing.
                EXPECT_EQ(*shown.rbegin() - *shown.begin() + 1, std::ssize(shown)) << callback << ": " << change;
            }
        }
    }
}

TEST_F(Lists, ScrollWithoutAllocatingOnceWarm) {
    MakeList();
    // The fixture's callbacks format strings, and those allocations would be counted.
    list->onRenderFunc = list->onRecycleFunc = nullptr;
    Fill(1000);
    const auto scroll = [&] {
        for (int step = 0; step < 300; ++step, Frames()) list->ScrollToPos(list->currentPos - 70, 0);
    };
    // The first pass covers 300 * 70 = 21000 units to warm up. The second ends at 42000, well
    // short of the 115000 that a thousand entries take, so it keeps scrolling throughout.
    scroll();
    EXPECT_EQ(CountAllocations(scroll), 0u);
}

} // namespace vorpel

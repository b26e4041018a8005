/*
 * Checks a scrolling list that shows long content through a small pool of reused views, together
 * with its reversed list and its multi-cell rows. Build puts a clipped panel, a scroll view and a
 * grid together, SetContent hands over the entries, and a scroll request takes effect over the
 * following world steps. Centred then tells which entry has ended up in the middle. Nearly all
 * expected offsets come from items 100 long in a view 500 long.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"
#include "ui/DynamicWrapGrid.h"
#include "ui/DynamicWrapGridCell.h"
#include "ui/DynamicWrapGridReversedList.h"
#include "ui/DynamicWrapGridRow.h"

using namespace Quillory::UI;
using Engine::GameObject;

namespace {

// Records the last entry drawn and how often drawing happened, which lets a test tell a reused
// view from one that was never filled. The -1 is not an entry of the lists used here.
struct NumberView : DynamicWrapGridItem<int> {
    int shown = -1;
    int draws = 0;
    void UpdateContent(const int& entry) override {
        shown = entry;
        ++draws;
    }
};
struct NumberGrid : DynamicWrapGrid<int> {};

struct DynamicWrapGridTest : ::testing::Test {
    Testing::TestWorld tw;
    Gui::Panel* panel = nullptr;
    Gui::ScrollView* scroll = nullptr;
    NumberGrid* grid = nullptr;

    // Makes a view 500 long on the scrolling axis and 300 across, with items 100 long, so both
    // directions share the same expected numbers. Each call creates a new set of objects and
    // points the members at it.
    void Build(Gui::ScrollView::Movement movement, WrapGridOrder order = WrapGridOrder::Forward, float softness = 0) {
        GameObject* root = GameObject::Create("Scroll");
        panel = root->AddComponent<Gui::Panel>();
        panel->SetClipping(Gui::Clipping::SoftClip);
        const bool vertical = movement == Gui::ScrollView::Movement::Vertical;
        panel->SetBaseClipRegion(vertical ? glm::vec4(0, 0, 300, 500) : glm::vec4(0, 0, 500, 300));
        panel->SetClipSoftness(glm::vec2(softness));
        scroll = root->AddComponent<Gui::ScrollView>();
        scroll->movement = movement;
        GameObject* gridObject = GameObject::Create("Grid", root->transform());
        // The grid object stays inactive until its order, scroll view and factory are set, so that
        // activation finds them in place.
        gridObject->SetActive(false);
        gridObject->AddComponent<Gui::WrapContent>()->itemSize = 100;
        grid = gridObject->AddComponent<NumberGrid>();
        grid->order = order;
        grid->scrollView = scroll;
        grid->viewFactory = [vertical](Engine::Transform* parent) {
            GameObject* v = GameObject::Create("View", parent);
            // The view's length along the scrolling axis must match the itemSize of 100 above, or
            // views would overlap or leave gaps.
            v->AddComponent<Gui::Widget>()->SetDimensions(vertical ? 300 : 100, vertical ? 100 : 300);
            v->AddComponent<NumberView>();
            return v;
        };
        gridObject->SetActive(true);
    }

    // The visible view whose centre is nearest the view's centre.
    NumberView* Centred() {
        const glm::vec4 clip = panel->finalClipRegion();
        NumberView* best = nullptr;
        float bestDistance = 1e30f;
        for (auto* item : grid->Views()) {
            // Pooled views without an entry are inactive and may still lie near the centre, so
            // they must not be picked.
            if (!item->gameObject()->activeSelf()) continue;
            const glm::vec3 at = panel->transform()->InverseTransformPoint(item->transform()->position());
            const float d = glm::length(glm::vec2(at) - glm::vec2(clip.x, clip.y));
            if (d < bestDistance) {
                bestDistance = d;
                // The cast holds because the factory in Build puts a NumberView on every view it
                // makes.
                best = static_cast<NumberView*>(item);
            }
        }
        return best;
    }
    static std::vector<int> Range(int n) {
        std::vector<int> v(static_cast<size_t>(n));
        std::iota(v.begin(), v.end(), 0);
        return v;
    }
};

// The pool is built at its full ten views even for three entries, and the seven left over are
// switched off. The wrap index of a view gives its entry: index 2 shows 7 + 2 = 9.
TEST_F(DynamicWrapGridTest, ShortContentShowsOnlyItsEntries) {
    Build(Gui::ScrollView::Movement::Vertical);
    grid->SetContent(std::vector<int>{7, 8, 9});
    int shown = 0;
    for (auto* v : grid->Views()) {
        if (v->gameObject()->activeSelf()) {
            ++shown;
            EXPECT_EQ(static_cast<NumberView*>(v)->shown, 7 + v->wrapIndex);
        }
    }
    EXPECT_EQ(grid->Views().size(), 10u);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(grid->Views()[3]->gameObject()->name(), "View_003");
}

// Jumping across a thousand entries must reuse the pool, so the number of live objects is taken
// after the first step and compared after the jump. Targets beyond either end are clamped to the
// end.
TEST_F(DynamicWrapGridTest, CentresOnAnEntryOfALongListWithAFixedPool) {
    for (auto movement : {Gui::ScrollView::Movement::Vertical, Gui::ScrollView::Movement::Horizontal}) {
        Build(movement);
        grid->SetContent(Range(1000));
        tw.Step();
        const size_t objects = tw.world().LiveObjectCount();
        grid->ScrollToCenterOnItem(500);
        tw.Step();
        ASSERT_NE(Centred(), nullptr);
        EXPECT_EQ(Centred()->shown, 500);
        EXPECT_FLOAT_EQ(grid->ScrolledOffset(), 49800.0f);  // 500 items less half the view, plus half an item
        EXPECT_EQ(tw.world().LiveObjectCount(), objects);
        // Back towards the start, then past both ends.
        grid->ScrollToCenterOnItem(3);
        tw.Step();
        // Entry 3 can still be centred, at offset 300 - 250 + 50 = 100. Entries 0 and 1 could not,
        // as their offsets would be negative.
        EXPECT_EQ(Centred()->shown, 3);
        grid->ScrollToCenterOnItem(-5);
        tw.Step();
        EXPECT_FLOAT_EQ(grid->ScrolledOffset(), 0.0f);
        grid->ScrollToCenterOnItem(5000);
        tw.Step();
        EXPECT_FLOAT_EQ(grid->ScrolledOffset(), 99500.0f);  // the list's end at the view's edge
        // At offset 99500 the view covers entries 995 to 999, so the middle one is 997 and not the
        // last.
        EXPECT_EQ(Centred()->shown, 997);
    }
}

// The end offset is 100000 - 500 = 99500, plus 2 * 4 for the soft edge, so the last entry can
// clear the faded border.
TEST_F(DynamicWrapGridTest, EndAlignmentAddsTwiceTheClipSoftness) {
    Build(Gui::ScrollView::Movement::Vertical, WrapGridOrder::Forward, 4);
    grid->SetContent(Range(1000));
    grid->ScrollToCenterOnItem(999);
    tw.Step();
    EXPECT_FLOAT_EQ(grid->ScrolledOffset(), 99508.0f);
}

// Positions and entries mirror each other: with 1000 entries, position p shows entry 999 - p.
TEST_F(DynamicWrapGridTest, ReverseOrderShowsTheLastEntryFirst) {
    Build(Gui::ScrollView::Movement::Vertical, WrapGridOrder::Reverse);
    grid->SetContent(Range(1000));
    EXPECT_EQ(grid->ToDisplayIndex(0), 999);
    EXPECT_EQ(grid->GetItemContentIndex(0), 999);
    tw.Step();
    EXPECT_EQ(static_cast<NumberView*>(grid->Views()[0])->shown, 999);
    // Scrolling takes a position, not an entry, so entry 100 is first turned into position 999 -
    // 100 = 899.
    grid->ScrollToCenterOnItem(grid->GetItemContentIndex(100));
    tw.Step();
    EXPECT_EQ(Centred()->shown, 100);
}

// The speed is in items per second: 2 items at 10 per second take 0.2 s. The final offset is 50200
// - 250 + 50 = 50000.
TEST_F(DynamicWrapGridTest, SmoothScrollMovesAFrameAtATime) {
    Build(Gui::ScrollView::Movement::Vertical);
    grid->SetContent(Range(1000));
    grid->ScrollToCenterOnItem(500);
    tw.Step();
    grid->ScrollToCenterOnItemSmoothBySpeed(502, 10);  // 2 items: 12 frames at 60 per second
    tw.Step();
    EXPECT_TRUE(grid->isScrollingSmoothNow());
    // Starts at 1 for the step already taken above. The cap of 100 makes a scroll that never ends
    // fail the test and not hang it.
    int frames = 1;
    while (grid->isScrollingSmoothNow() && frames < 100) {
        tw.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 13, 1);
    EXPECT_NEAR(grid->ScrolledOffset(), 50000.0f, 0.02f);
    EXPECT_EQ(Centred()->shown, 502);
}

// A zero time or speed gives no duration to spread the movement over, so the request becomes a
// jump that lands on the next step.
TEST_F(DynamicWrapGridTest, SmoothScrollWithNoTimeOrSpeedJumps) {
    Build(Gui::ScrollView::Movement::Vertical);
    grid->SetContent(Range(1000));
    grid->ScrollToCenterOnItemSmoothByTime(40, 0.0f);
    EXPECT_FALSE(grid->isScrollingSmoothNow());
    tw.Step();
    EXPECT_EQ(Centred()->shown, 40);
    grid->ScrollToCenterOnItemSmoothBySpeed(60, 0.0f);
    tw.Step();
    EXPECT_EQ(Centred()->shown, 60);
}

// New content of the same length redraws the views where they are, without a step and without the
// content-set event. Another length counts as new content: the event is raised and the offset
// returns to 0.
TEST_F(DynamicWrapGridTest, UpdateContentKeepsPositionForTheSameLength) {
    Build(Gui::ScrollView::Movement::Vertical);
    grid->SetContent(Range(100));
    grid->ScrollToCenterOnItem(50);
    tw.Step();
    std::vector<int> doubled = Range(100);
    for (int& v : doubled) v *= 2;
    int contentSet = 0;
    grid->AddContentSetHandler([&] { ++contentSet; });
    grid->UpdateContent(doubled);
    // Entry 50 is still centred and now holds 50 * 2 = 100.
    EXPECT_EQ(Centred()->shown, 100);
    EXPECT_EQ(contentSet, 0);
    grid->UpdateContent(Range(20));  // another length: back to the start
    EXPECT_EQ(contentSet, 1);
    EXPECT_EQ(grid->ScrolledOffset(), 0.0f);
    tw.Step();
    EXPECT_EQ(static_cast<NumberView*>(grid->Views()[0])->shown, 0);
}

TEST_F(DynamicWrapGridTest, DeferredContentIsDrawnWhenTheJumpLands) {
    Build(Gui::ScrollView::Movement::Vertical);
    // The cast gives the temporary list an address to pass. The list itself ends with this
    // statement, while the drawing comes in the later step.
    grid->SetContent(&static_cast<const std::vector<int>&>(Range(100)), true, true);
    grid->ScrollToCenterOnItem(30);
    // Neither setting the content nor asking for the jump has drawn anything yet, which spares
    // drawing the start of the list just before leaving it.
    for (auto* v : grid->Views()) EXPECT_EQ(static_cast<NumberView*>(v)->draws, 0);
    tw.Step();
    EXPECT_EQ(Centred()->shown, 30);
}

// The refusal is logged and leaves the grid empty, with no exception to catch.
TEST_F(DynamicWrapGridTest, SetContentOnAnInactiveGridIsRefused) {
    Build(Gui::ScrollView::Movement::Vertical);
    grid->gameObject()->SetActive(false);
    grid->SetContent(Range(3));
    EXPECT_EQ(grid->ContentCount(), 0);
    EXPECT_TRUE(tw.HasLineContaining("Cannot set content on a disabled object"));
}

// Indexes count from the last entry, so "C" is 0 and "A" is 2. Adding puts the new entry at index
// 0 and shifts the others up by one.
TEST(DynamicWrapGridReversedListTest, PresentsEntriesLastToFirst) {
    DynamicWrapGridReversedList<std::string> list(std::vector<std::string>{"A", "B", "C"});
    EXPECT_EQ(list[0], "C");
    EXPECT_EQ(list.IndexOf("A"), 2);
    // A missing entry gives the list's length, here 3, and not -1, so compare the result with the
    // size.
    EXPECT_EQ(list.IndexOf("Z"), 3);
    list.Add("D");
    EXPECT_EQ(list[0], "D");
    std::vector<std::string> copy(4);
    list.CopyTo(copy, 0);
    EXPECT_EQ(copy, (std::vector<std::string>{"D", "C", "B", "A"}));
    list.RemoveAt(0);
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_THROW(list[3], std::out_of_range);
}

// The smallest cell that can be checked: it remembers the entry it was given.
struct Cell : DynamicWrapGridCell<int> {
    int shown = -1;
    void UpdateContent(const int& e) override { shown = e; }
};
struct Row : DynamicWrapGridRow<int, Cell> {};

// A row cuts a flat list into groups of three and fills its cells from one group, making the
// missing cells through cellFactory from the first one.
TEST(DynamicWrapGridRowTest, SplitsEntriesAndHidesUnusedCells) {
    Testing::TestWorld tw;
    GameObject* rowObject = GameObject::Create("Row");
    auto* row = rowObject->AddComponent<Row>();
    row->table = rowObject->AddComponent<Gui::Table>();
    GameObject* first = GameObject::Create("Cell", rowObject->transform());
    first->AddComponent<Gui::Widget>();
    row->firstCell = first->AddComponent<Cell>();
    row->cellFactory = [](GameObject* like) {
        GameObject* c = GameObject::Create(like->name());
        c->AddComponent<Gui::Widget>();
        c->AddComponent<Cell>();
        return c;
    };
    const auto rows = row->SplitIntoRows(&static_cast<const std::vector<int>&>(std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (std::vector<int>{4, 5}));
    // A null list gives no rows at all, not one empty row.
    EXPECT_TRUE(row->SplitIntoRows(nullptr).empty());
    row->UpdateContent(rows[1]);
    ASSERT_EQ(row->cells.size(), 3u);
    EXPECT_EQ(row->cells[1]->shown, 5);
    // The group {4, 5} fills two of the three cells, so the third is hidden and would not show an
    // entry left from an earlier group.
    EXPECT_FALSE(row->cells[2]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(row->cells[1]->transform()->localPosition().x, 150.0f);
}

}  // namespace

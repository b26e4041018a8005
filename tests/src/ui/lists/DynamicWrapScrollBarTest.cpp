/*
 * Ties a wrapping grid to a scroll bar and checks both directions of the link: dragging a thumb
 * scrolls the grid, and the grid's length decides whether dragging is allowed at all. Build makes
 * the grid, fills it, then makes the bar and attaches it with Init. Drags are fed straight to the
 * handlers, and the grid's offset is read after a step.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/WrapContent.h"
#include "support/TestWorld.h"
#include "ui/DynamicWrapGridItem.h"
#include "ui/lists/DynamicWrapScrollBar.h"
#include "ui/lists/DynamicWrapThumb.h"

using namespace Quillory::UI;
using Engine::GameObject;

namespace {

// Rows show nothing: the tests read only lengths, offsets and thumb positions.
struct LineView : DynamicWrapGridItem<int> {
    void UpdateContent(const int&) override {}
};
struct LogGrid : DynamicWrapGrid<int> {};

// A vertical grid 500 high of rows 100 high, and a bar whose track runs from y 200 down to -200.
struct ScrollBarTest : ::testing::Test {
    Testing::TestWorld tw;
    LogGrid* grid = nullptr;
    DynamicWrapScrollBar* bar = nullptr;
    DynamicMoverHandler* handle = nullptr;

    // Each entry becomes one row of 100, so the content is entries * 100 long against a clip 500
    // high. Entries fill the grid before Init hands it to the bar, and the closing step lets the
    // bar settle before a test reads it.
    void Build(int entries) {
        GameObject* root = GameObject::Create("Scroll");
        auto* panel = root->AddComponent<Gui::Panel>();
        panel->SetClipping(Gui::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 300, 500});
        panel->SetClipSoftness({0, 0});
        auto* scroll = root->AddComponent<Gui::ScrollView>();
        scroll->movement = Gui::ScrollView::Movement::Vertical;
        GameObject* gridObject = GameObject::Create("Grid", root->transform());
        // The grid is activated only after its scroll view and view factory are set, and gets its
        // content after that.
        gridObject->SetActive(false);
        gridObject->AddComponent<Gui::WrapContent>()->itemSize = 100;
        grid = gridObject->AddComponent<LogGrid>();
        grid->scrollView = scroll;
        grid->viewFactory = [](Engine::Transform* parent) {
            GameObject* v = GameObject::Create("Line", parent);
            v->AddComponent<Gui::Widget>()->SetDimensions(300, 100);
            v->AddComponent<LineView>();
            return v;
        };
        gridObject->SetActive(true);
        std::vector<int> content(static_cast<size_t>(entries));
        std::iota(content.begin(), content.end(), 0);
        grid->SetContent(content);

        GameObject* barObject = GameObject::Create("Bar");
        barObject->SetActive(false);
        bar = barObject->AddComponent<DynamicWrapScrollBar>();
        bar->start = GameObject::Create("Start", barObject->transform())->transform();
        bar->end = GameObject::Create("End", barObject->transform())->transform();
        bar->start->SetLocalPosition({0, 200, 0});
        bar->end->SetLocalPosition({0, -200, 0});
        GameObject* thumbObject = GameObject::Create("Thumb", barObject->transform());
        handle = thumbObject->AddComponent<DynamicMoverHandler>();
        bar->thumb = thumbObject->transform();
        bar->moverHandler = handle;
        barObject->SetActive(true);
        bar->Init(grid);
        tw.Step();
    }
};

TEST_F(ScrollBarTest, DraggingTheThumbJumpsTheGrid) {
    Build(20);  // 2000 long: 1500 of free length
    ASSERT_TRUE(bar->canScroll);
    EXPECT_EQ(bar->contentLength, 2000.0f);
    struct Case {
        float dy;
        float thumbY;
        float offset;
    };
    // Each drag starts from where the last one ended after clamping. From 200, -1000 stops at
    // -200; +100 gives -100, which is 300 of the 400 track, so 0.75 * 1500 = 1125; +1000 stops at
    // 200 again.
    const Case cases[] = {{-1000, -200, 1500}, {100, -100, 1125}, {1000, 200, 0}};
    for (const Case& c : cases) {
        handle->OnDrag({0, c.dy});
        EXPECT_TRUE(bar->isDragging);
        EXPECT_FLOAT_EQ(bar->thumb->localPosition().y, c.thumbY);
        // The thumb moves at once, while the grid's offset is checked after a frame.
        tw.Step();
        EXPECT_FLOAT_EQ(grid->ScrolledOffset(), c.offset) << c.dy;
        EXPECT_FLOAT_EQ(bar->thumb->localPosition().y, c.thumbY);  // left alone while dragged
    }
    handle->OnPress(false);
    EXPECT_FALSE(bar->isDragging);
}

TEST_F(ScrollBarTest, ContentThatFitsCannotBeDragged) {
    // Four rows make 400, less than the 500 in view.
    Build(4);
    EXPECT_FALSE(bar->canScroll);
    EXPECT_EQ(bar->value(), 0.0f);  // no free length: the thumb rests at the start
    EXPECT_FLOAT_EQ(bar->thumb->localPosition().y, 200.0f);
    // The drag would end inside the track, at -100, so a thumb still at 200 means it was refused,
    // not clamped.
    handle->OnDrag({0, -300});
    EXPECT_FALSE(bar->isDragging);
    tw.Step();
    EXPECT_FLOAT_EQ(bar->thumb->localPosition().y, 200.0f);
    EXPECT_EQ(grid->ScrolledOffset(), 0.0f);
}

TEST_F(ScrollBarTest, SelfMovingThumbClampsToTheTrackAndDropsOnFocusLoss) {
    Build(20);
    GameObject* go = GameObject::Create("Thumb2", bar->transform());
    // This thumb moves itself and reports to the bar, where the bar's own thumb is moved through
    // its handler.
    auto* thumb = go->AddComponent<DynamicWrapThumb>();
    thumb->start = bar->start;
    thumb->end = bar->end;
    thumb->scrollBar = bar;
    thumb->OnDrag({0, -900});
    EXPECT_EQ(go->transform()->localPosition(), glm::vec3(0, -200, 0));
    EXPECT_TRUE(bar->isDragging);
    // The far end of the track is value 1, which later becomes the full 1500 of offset.
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    // Focus goes before any frame has run, yet the grid still reaches 1500: losing focus ends the
    // drag but does not cancel the jump.
    thumb->OnApplicationFocus(false);
    tw.Step();
    EXPECT_FALSE(thumb->isDragging());
    EXPECT_FALSE(bar->isDragging);
    EXPECT_FLOAT_EQ(grid->ScrolledOffset(), 1500.0f);
}

}  // namespace

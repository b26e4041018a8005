/*
 * Checks how scroll detectors turn a drag into scrolling along one axis, how blockers and ignore
 * zones hold them back, and how a helper scrolls a view to a given child or position. In the
 * detector tests a simulated touch passes through the drag gesture to the detector, which picks a
 * direction and then drives its scroll view. Detectors under the same finger have to agree, so
 * they are found through a shared list that must be empty again once they are destroyed. Blocking
 * is global too and counted by entries: scrolling comes back only when the last entry is gone. The
 * helper tests reuse the fixture but mostly call the helper directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UICamera.h"
#include "support/TestWorld.h"
#include "ui/input/ScrollDetector.h"
#include "ui/input/ScrollDetectorBlocker.h"
#include "ui/input/ScrollDetectorBlockerComponent.h"
#include "ui/input/ScrollDetectorIgnoreZone.h"
#include "ui/input/ScrollViewHelper.h"

using namespace Quillory::UI;
using Engine::GameObject;
using Dir = ScrollDetector::ScrollDirection;
using Movement = Gui::ScrollView::Movement;

namespace {

// Detector builds a complete scrolling object and records its drag events under its name, which
// lets one list show the order across several detectors.
struct ScrollDetectionTest : ::testing::Test {
    std::vector<std::string> events;  // outlives the world, whose teardown still raises events
    Testing::TestWorld tw;
    Gui::Widget* area = nullptr;

    ScrollDetectionTest() {
        GameObject::Create("UICamera")->AddComponent<Gui::UICamera>();
        area = GameObject::Create("Area")->AddComponent<Gui::Widget>();
        area->SetDimensions(400, 400);
        // Centred here, the area covers screen 540..940 x 260..660, and its middle is the point
        // (740, 460) where Drag touches down.
        area->transform()->SetPosition({100, 100, 0});  // away from the origin, which reads as "no position"
    }
    Platform::Input& In() { return Platform::Input::Of(tw.world()); }

    ScrollDetector* Detector(const std::string& name, Movement movement) {
        GameObject* go = GameObject::Create(name);
        // Activated only after the gesture and the view are assigned, so the detector never runs
        // half connected.
        go->SetActive(false);
        go->AddComponent<Gui::Panel>();
        auto* view = go->AddComponent<Gui::ScrollView>();
        view->movement = movement;
        auto* drag = go->AddComponent<DragGesture>();
        drag->uiRect = area;
        auto* d = go->AddComponent<ScrollDetector>();
        d->dragGesture = drag;
        d->scrollView = view;
        d->onDragStart.Add([this, name] { events.push_back(name + " start"); }).Detach();
        d->onDragEnd.Add([this, name] { events.push_back(name + " end"); }).Detach();
        go->SetActive(true);
        return d;
    }
    // Touches down, waits for the drag to take its first position, then moves by `by` per frame.
    void Drag(glm::vec2 by, int frames) {
        // The finger is left down at the end, so a test can look at a scroll in progress; whoever
        // needs the release calls EndTouch itself.
        glm::vec2 at{740, 460};
        In().BeginTouch(0, at);
        tw.Step(2);
        for (int i = 0; i < frames; ++i) {
            at += by;
            In().MoveTouch(0, at);
            tw.Step();
        }
    }
    static glm::vec3 Pos(ScrollDetector* d) { return d->scrollView->transform()->localPosition(); }
};

TEST_F(ScrollDetectionTest, CompetingDetectorsAgreeOnOneDirection) {
    struct Case {
        glm::vec2 delta;
        Dir chosen;
    };
    // Horizontal only when |x| > 1.6 |y|.
    const Case cases[] = {{{10, 5}, Dir::Horizontal}, {{10, 7}, Dir::Vertical}, {{-20, 12}, Dir::Horizontal}};
    for (const Case& c : cases) {
        auto* pager = Detector("pager", Movement::Horizontal);
        auto* list = Detector("list", Movement::Vertical);
        Drag(c.delta, 4);
        EXPECT_EQ(pager->CurrentDirection(), c.chosen);
        EXPECT_EQ(list->CurrentDirection(), c.chosen);
        // Both detectors report the same direction, but only the one whose view moves along it may
        // scroll; the other view must not shift at all.
        ScrollDetector* moved = c.chosen == Dir::Horizontal ? pager : list;
        ScrollDetector* still = c.chosen == Dir::Horizontal ? list : pager;
        EXPECT_NE(Pos(moved), glm::vec3(0.0f));
        EXPECT_EQ(Pos(still), glm::vec3(0.0f));
        EXPECT_TRUE(moved->scrollView->isDragging());
        In().EndTouch(0);
        tw.Step(2);
        EXPECT_EQ(pager->CurrentDirection(), Dir::None);
        // Destroyed at once so that the next case starts with two fresh detectors; one left over
        // would take part in the next choice.
        tw.world().DestroyImmediate(pager->gameObject());
        tw.world().DestroyImmediate(list->gameObject());
    }
    EXPECT_TRUE(ScrollDetector::allDetectors().empty());
}

TEST_F(ScrollDetectionTest, ALoneDetectorTakesItsOwnAxis) {
    auto* list = Detector("list", Movement::Vertical);
    // The finger moves purely sideways, yet with no competitor the vertical list still takes the
    // drag for its own axis.
    Drag({10, 0}, 1);
    EXPECT_EQ(list->CurrentDirection(), Dir::None);  // chosen one frame after the movement
    tw.Step();
    EXPECT_EQ(list->CurrentDirection(), Dir::Vertical);
    EXPECT_EQ(events, std::vector<std::string>{"list start"});
    EXPECT_TRUE(list->isScrolling());
}

TEST_F(ScrollDetectionTest, BlockingEndsTheScrollUntilTheLastEntryGoes) {
    int enabled = 0;
    ScrollDetectorBlocker::enableScrolling().Add([&] { ++enabled; }).Detach();
    auto* pager = Detector("pager", Movement::Horizontal);
    Drag({10, 0}, 3);
    ASSERT_TRUE(pager->isScrolling());
    auto* a = GameObject::Create("BlockA")->AddComponent<ScrollDetectorBlockerComponent>();
    auto* b = GameObject::Create("BlockB")->AddComponent<ScrollDetectorBlockerComponent>();
    EXPECT_FALSE(ScrollDetectorBlocker::CanScroll());
    // No frame has been stepped since the blockers were added: blocking itself ends the running
    // scroll and raises the end event.
    EXPECT_EQ(events, (std::vector<std::string>{"pager start", "pager end"}));
    EXPECT_FALSE(pager->scrollView->isPressed());
    for (int i = 1; i <= 3; ++i) {  // the finger goes on moving while blocked
        // Drag stopped at 740 + 3 x 10 = 770, so these moves carry on from there without a jump.
        In().MoveTouch(0, glm::vec2(770 + 10 * i, 460));
        tw.Step();
    }
    EXPECT_EQ(pager->CurrentDirection(), Dir::None);
    EXPECT_FALSE(pager->isScrolling());
    EXPECT_FALSE(pager->scrollView->isPressed());
    // Still the one start and the one end: movement during a block neither starts a new scroll nor
    // ends the old one again.
    EXPECT_EQ(events.size(), 2u);
    // Deactivating a component gives up its entry. The other one still blocks, so enableScrolling
    // must stay silent until that goes too.
    a->gameObject()->SetActive(false);
    EXPECT_FALSE(ScrollDetectorBlocker::CanScroll());
    EXPECT_EQ(enabled, 0);
    b->gameObject()->SetActive(false);
    EXPECT_TRUE(ScrollDetectorBlocker::CanScroll());
    EXPECT_EQ(enabled, 1);
    // Disposing a handle twice does nothing.
    auto entry = ScrollDetectorBlocker::AddBlockEntry();
    entry->Dispose();
    // Were the second call counted, it would raise the event once more or take away an entry
    // belonging to someone else.
    entry->Dispose();
    EXPECT_EQ(enabled, 2);
}

TEST_F(ScrollDetectionTest, IgnoreZonesReachDetectorsSharingATag) {
    auto* tagged = Detector("tagged", Movement::Vertical);
    tagged->tags = {"list"};
    auto* other = Detector("other", Movement::Vertical);
    other->tags = {"pager"};
    auto* hole = GameObject::Create("Hole")->AddComponent<Gui::Widget>();
    GameObject* zoneGo = GameObject::Create("Zone");
    zoneGo->SetActive(false);
    auto* zone = zoneGo->AddComponent<ScrollDetectorIgnoreZone>();
    // One tag in common is enough: "list" links the zone to the first detector, while "shop"
    // matches nobody and "pager" is not in the zone.
    zone->tags = {"shop", "list"};
    // The null entry must be skipped, which is why the gesture ends up with one ignored rectangle
    // and not two.
    zone->ingnoreRects = {hole, nullptr};
    zoneGo->SetActive(true);
    EXPECT_EQ(tagged->dragGesture->ignoredUiRects.size(), 1u);
    EXPECT_TRUE(other->dragGesture->ignoredUiRects.empty());
    // Deactivating the zone takes its rectangles back out of the gestures it had reached.
    zoneGo->SetActive(false);
    EXPECT_TRUE(tagged->dragGesture->ignoredUiRects.empty());
}

// Inherits the interface camera and the world from the detector fixture and adds a view whose
// content height is easy to work out: `count` rows take 100 each plus 10 between neighbours.
struct ScrollViewHelperTest : ScrollDetectionTest {
    Gui::ScrollView* view = nullptr;
    Gui::Panel* panel = nullptr;
    ScrollViewHelper* helper = nullptr;
    std::vector<Gui::Widget*> items;

    // A vertical view 300 high holding `count` rows 100 high, 10 apart.
    void Build(int count) {
        GameObject* go = GameObject::Create("View");
        panel = go->AddComponent<Gui::Panel>();
        panel->SetClipping(Gui::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 300, 300});
        panel->SetClipSoftness({0, 4});
        view = go->AddComponent<Gui::ScrollView>();
        view->movement = Movement::Vertical;
        auto* layout = GameObject::Create("Layout", go->transform())->AddComponent<WidgetLayout>();
        layout->spacing = 10;
        for (int i = 0; i < count; ++i) {
            auto* w = GameObject::Create("Row", layout->transform())->AddComponent<Gui::Widget>();
            w->SetDimensions(300, 100);
            layout->AddElement(w);
            items.push_back(w);
        }
        layout->Reposition();
        helper = go->AddComponent<ScrollViewHelper>();
        helper->scrollView = view;
        helper->widgetLayout = layout;
    }
};

TEST_F(ScrollViewHelperTest, ScrollToChoosesStartChildOrEnd) {
    Build(6);  // total 650: the last page is rows 3..5 (330 > 300 from the fourth from the end)
    // Counted from the end at 110 a row, the sum goes 110, 220, 330 and first exceeds the height
    // of 300 at row 3.
    EXPECT_EQ(helper->FirstIndexOfLastPage(), 3);
    helper->ScrollTo(items[1]->transform(), false);
    const float y1 = items[1]->transform()->localPosition().y;
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 250.0f - y1);
    // The clip offset is the exact opposite of the view's position, which keeps the visible window
    // in place while the content moves behind it.
    EXPECT_FLOAT_EQ(panel->clipOffset().y, y1 - 250.0f);
    helper->ScrollTo(items[5]->transform(), false);  // beyond the last page's first row: the end
    // The end is the content height less the view height plus the vertical softness: 650 - 300 + 4
    // = 354.
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 650.0f - 300.0f + 4.0f);
    EXPECT_FLOAT_EQ(panel->clipOffset().y, -(650.0f - 300.0f + 4.0f));

    GameObject* stranger = GameObject::Create("Stranger");
    helper->ScrollTo(stranger->transform(), false);
    EXPECT_TRUE(tw.HasLine("Wrong Child!"));
    // A transform outside the layout is logged and leaves the view where the previous scroll put
    // it.
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 354.0f);
}

TEST_F(ScrollViewHelperTest, ShortContentAlwaysScrollsToStart) {
    Build(2);
    // Moved away from zero first, so that the return to the start can be seen.
    view->transform()->SetLocalPosition({0, 40, 0});
    helper->ScrollTo(items[1]->transform(), false);
    // Two rows come to 220 at most and never exceed 300, so there is no last page and -1 is
    // returned.
    EXPECT_EQ(helper->FirstIndexOfLastPage(), -1);
    EXPECT_EQ(view->transform()->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(panel->clipOffset(), glm::vec2(0.0f));
}

TEST_F(ScrollViewHelperTest, SmoothScrollArrivesOrStopsOnAFingerWithTheEvent) {
    Build(6);
    int finished = 0;
    helper->SmoothScrollFinished.Add([&] { ++finished; }).Detach();
    for (bool newMode : {false, true}) {
        helper->useNewScrolling = newMode;
        // The parameter is set anew for each mode, because the two modes are run with different
        // values, 0.5 and 5.
        helper->smoothScrollParam = newMode ? 0.5f : 5.0f;
        view->transform()->SetLocalPosition({0, 0, 0});
        // The target is a point in the content, so the view travels the opposite way: -100 has to
        // end at +100.
        helper->ScrollTo(glm::vec3(0, -100, 0), 0.0f, true);
        tw.StepUntil([&] { return !helper->isSmoothScrolling(); }, 300);
        EXPECT_NEAR(view->transform()->localPosition().y, 100.0f, 0.2f) << newMode;
    }
    EXPECT_EQ(finished, 2);
    // A drag interrupts it at once, with the event.
    helper->ScrollTo(glm::vec3(0, -300, 0), 0.0f, true);
    // The view is pressed directly, without a touch. The helper still has the settings of the
    // loop's last pass, so this interrupts a scroll in the new mode.
    view->Press(true);
    view->Drag({0, 5});
    tw.Step();
    EXPECT_FALSE(helper->isSmoothScrolling());
    EXPECT_EQ(finished, 3);
}

}  // namespace

/*
 * Checks a pager that brings one of its pages to the centre, both when code asks for it and when a
 * finger lets go. Build assembles the whole scene for a test: interface camera, drag gesture,
 * scroll detector, layout with its pages, then the pager itself. The pager's three events are
 * appended to one shared list, so a test can assert their order as well as their number. Swipe
 * feeds a simulated touch through the input, steps the world and returns the page selected once
 * the pager has come to rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UICamera.h"
#include "support/TestWorld.h"
#include "ui/input/CenterOnWidget.h"

using namespace Quillory::UI;
using Engine::GameObject;
using Dir = ScrollDetector::ScrollDirection;

namespace {

// A horizontal pager of `count` pages `pageWidth` wide, centred on the world origin, driven by a
// detector whose drag area covers the screen.
struct CenterOnWidgetTest : ::testing::Test {
    // Declared before tw, so destroyed after it: the callbacks attached in Build write here and
    // could still be raised while the world is torn down.
    std::vector<std::string> events;
    Testing::TestWorld tw;
    CenterOnWidget* pager = nullptr;
    WidgetLayout* layout = nullptr;
    ScrollDetector* detector = nullptr;
    std::vector<Gui::Widget*> pages;

    void Build(int count, int pageWidth) {
        GameObject::Create("UICamera")->AddComponent<Gui::UICamera>();
        auto* area = GameObject::Create("Area")->AddComponent<Gui::Widget>();
        area->SetDimensions(1280, 720);
        area->transform()->SetPosition({1, 1, 0});

        GameObject* root = GameObject::Create("Pager");
        // The root stays inactive until the end of Build, so its components are not activated
        // before their references are set.
        root->SetActive(false);
        auto* drag = root->AddComponent<DragGesture>();
        drag->uiRect = area;
        detector = root->AddComponent<ScrollDetector>();
        detector->dragGesture = drag;
        detector->targetDirection = Dir::Horizontal;
        layout = GameObject::Create("Layout", root->transform())->AddComponent<WidgetLayout>();
        layout->layoutType = LayoutType::Left;
        for (int i = 0; i < count; ++i) {
            auto* w = GameObject::Create("Page" + std::to_string(i), layout->transform())->AddComponent<Gui::Widget>();
            w->SetDimensions(pageWidth, 100);
            layout->AddElement(w);
            pages.push_back(w);
        }
        layout->Reposition();
        pager = root->AddComponent<CenterOnWidget>();
        pager->centerPoint = GameObject::Create("Centre")->transform();
        pager->widgetLayout = layout;
        pager->scrollDetector = detector;
        pager->scrollDirection = Dir::Horizontal;
        pager->onCenter.Add([this] { events.push_back("center"); }).Detach();
        pager->onSelect.Add([this] { events.push_back("select"); }).Detach();
        pager->onMoved.Add([this] { events.push_back("moved"); }).Detach();
        root->SetActive(true);
    }
    Platform::Input& In() { return Platform::Input::Of(tw.world()); }
    // A drag of `frames` steps of dx each, released at once; then waits for the approach.
    int Swipe(float dx, int frames) {
        glm::vec2 at{640, 300};
        In().BeginTouch(0, at);
        // These frames give the drag a first position; without one the first move would have
        // nothing to be measured against.
        tw.Step(2);
        for (int i = 0; i < frames; ++i) {
            at.x += dx;
            In().MoveTouch(0, at);
            tw.Step();
        }
        In().EndTouch(0);
        tw.Step();
        // The result is not asserted here, so an approach that never ends would show only through
        // the caller's checks.
        tw.StepUntil([&] { return !pager->isMovingToSelected(); });
        tw.Step();
        return pager->GetSelectedIndex();
    }
};

TEST_F(CenterOnWidgetTest, SelectionEventsAndRefusals) {
    Build(3, 200);
    EXPECT_TRUE(pager->Select(pages[2], false));
    // An immediate selection is already centred when it reports, hence "center" comes first; the
    // animated one below raises it last, on arrival.
    EXPECT_EQ(events, (std::vector<std::string>{"center", "select", "moved"}));
    EXPECT_NEAR(pages[2]->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_EQ(pager->GetCenteredIndex(), 2);

    events.clear();
    auto* stranger = GameObject::Create("Stranger")->AddComponent<Gui::Widget>();
    EXPECT_FALSE(pager->Select(stranger, false));
    EXPECT_FALSE(pager->SelectIndex(-1, false));
    EXPECT_FALSE(pager->SelectIndex(3, false));
    // Page 2 is the last of three and Next does not wrap round, so it is refused like a foreign
    // widget or an index out of range.
    EXPECT_FALSE(pager->Next(false));
    EXPECT_TRUE(events.empty());

    EXPECT_TRUE(pager->SelectIndex(0, true));
    EXPECT_EQ(events, (std::vector<std::string>{"select", "moved"}));
    ASSERT_TRUE(tw.StepUntil([&] { return !pager->isMovingToSelected(); }));
    EXPECT_EQ(events.back(), "center");
    EXPECT_NEAR(pages[0]->transform()->position().x, 0.0f, 0.01f);
}

TEST_F(CenterOnWidgetTest, OverscrollStopsAtTheSideLimits) {
    Build(3, 200);
    pager->Select(pages[0], false);
    const float rest0 = pager->restPosition().x;
    // The request of 1000 is cut to 550 past the rest position of page 0.
    pager->Scroll(1000, 40);
    EXPECT_FLOAT_EQ(layout->transform()->localPosition().x, rest0 + 550.0f);
    EXPECT_EQ(layout->transform()->localPosition().y, 0.0f);  // a horizontal pager ignores dy
    pager->Select(pages[2], false);
    const float rest2 = pager->restPosition().x;
    pager->Scroll(-10000, 0);
    EXPECT_FLOAT_EQ(layout->transform()->localPosition().x, rest2 - 6300.0f);
    pager->scrollDirection = Dir::None;
    // A step of 50 would lead back from the limit, so the unchanged position shows that the
    // direction None stopped it, not the limit.
    pager->Scroll(50, 0);
    EXPECT_FLOAT_EQ(layout->transform()->localPosition().x, rest2 - 6300.0f);
}

TEST_F(CenterOnWidgetTest, ReleasePagesOnAFlickOrSettlesOnTheNearest) {
    struct Case {
        const char* name;
        float dx;
        int frames;
        int start;
        int expected;
    };
    // Three frames of 150 make 450, less than half a page of 1000, so only the flick can change
    // the page in the first two cases.
    const Case cases[] = {
        {"flick left pages on", -150, 3, 0, 1},
        {"flick right pages back", 150, 3, 1, 0},
        {"flick on the last page settles", -150, 3, 2, 2},
        {"slow release settles", -30, 4, 0, 0},
        // Dragged past the middle of page 2 before the flick: settles there, not on page 1.
        {"flick after a long drag settles", -150, 13, 0, 2},
    };
    // Pages 1000 wide: a three-frame flick stays well within the first half page.
    Build(3, 1000);
    for (const Case& c : cases) {
        // The cases share one pager; the immediate selection puts it back on a known page before
        // each swipe.
        pager->Select(pages[static_cast<size_t>(c.start)], false);
        EXPECT_EQ(Swipe(c.dx, c.frames), c.expected) << c.name;
        EXPECT_NEAR(pages[static_cast<size_t>(c.expected)]->transform()->position().x, 0.0f, 0.05f) << c.name;
    }
}

}  // namespace

/*
 * Drives the slide pager and its dot row through a small scene built in code, without any shipped
 * template. Build wires a SlidesScrollController to a panel, a scroll view, a layout and four
 * buttons, and the derived dots fixture then binds a SlidesDotsController to that same controller.
 * Tests centre pages or call the button handlers, and read back the selected index, the objects'
 * active flags and the dots' states. Centring can be instant or take several frames, so a test
 * that moves smoothly must step the world before it checks the buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"
#include "ui/input/SlidesDotsController.h"
#include "ui/input/SlidesScrollController.h"

using namespace Quillory::UI;
using Engine::GameObject;

namespace {

// Holds raw pointers to engine objects made by Build, so each test calls Build (or BuildDots)
// before it touches them.
struct SlidesTest : ::testing::Test {
    Testing::TestWorld tw;
    SlidesScrollController* slides = nullptr;
    CenterOnWidget* centre = nullptr;
    std::vector<Gui::Widget*> pages;
    GameObject *back = nullptr, *next = nullptr, *prev = nullptr, *ok = nullptr;

    // Pages 100 wide side by side in the scroll view; the controller's object is the centre point.
    void Build(int count) {
        GameObject* root = GameObject::Create("Slides");
        // The tree stays inactive while it is wired. Activation at the end of Build then finds the
        // references and _autoInit already set.
        root->SetActive(false);
        GameObject* viewGo = GameObject::Create("View", root->transform());
        auto* panel = viewGo->AddComponent<Gui::Panel>();
        auto* view = viewGo->AddComponent<Gui::ScrollView>();
        auto* layout = viewGo->AddComponent<WidgetLayout>();
        layout->layoutType = LayoutType::Left;
        for (int i = 0; i < count; ++i) {
            auto* w = GameObject::Create("Page" + std::to_string(i), viewGo->transform())->AddComponent<Gui::Widget>();
            w->SetDimensions(100, 100);
            pages.push_back(w);
        }
        centre = root->AddComponent<CenterOnWidget>();
        centre->centerPoint = root->transform();
        centre->widgetLayout = layout;
        slides = root->AddComponent<SlidesScrollController>();
        slides->_scrollViewPanel = panel;
        slides->_scrollView = view;
        slides->_centerOnWidget = centre;
        slides->_slideLayout = layout;
        // Fading is off by default here; the one test about alpha turns it on for itself.
        slides->useAlpha = false;
        back = GameObject::Create("Back", root->transform());
        next = GameObject::Create("Next", root->transform());
        prev = GameObject::Create("Prev", root->transform());
        ok = GameObject::Create("Ok", root->transform());
        slides->_backButtonGo = back;
        slides->_nextButtonGo = next;
        slides->_prewButtonGo = prev;
        slides->_okButtonGo = ok;
        slides->_autoInit = true;
        root->SetActive(true);
    }
    // Names the active buttons in a fixed order (back, prev, next, ok) joined by single spaces, so
    // Prev and Ok active give "Prev Ok". It reads each button's own flag, so hiding the root does
    // not change the result.
    std::string Buttons() const {
        std::string s;
        for (auto* go : {back, prev, next, ok}) {
            if (go->activeSelf()) s += (s.empty() ? "" : " ") + go->name();
        }
        return s;
    }
};

TEST_F(SlidesTest, ButtonsFollowThePageAndSteppingPastTheEndCloses) {
    Build(3);
    std::vector<int32_t> centred;
    slides->SlideCentered.Add([&](int32_t i) { centred.push_back(i); }).Detach();
    // One string per page of three: the first page has Back where the others have Prev, and the
    // last has Ok where the others have Next.
    const std::string expected[] = {"Back Next", "Prev Next", "Prev Ok"};
    for (int i = 0; i < 3; ++i) {
        slides->CenterOnByIndex(i, true);
        EXPECT_EQ(Buttons(), expected[i]) << i;
    }
    EXPECT_EQ(centred, (std::vector<int32_t>{0, 1, 2}));
    slides->isDragging = true;
    slides->U_NextSlide();  // pages still moving: only the flag clears
    EXPECT_TRUE(slides->gameObject()->activeSelf());
    EXPECT_FALSE(slides->isDragging);
    // The drag flag is clear now and page 2 is the last, so this step has no page to go to and
    // deactivates the controller's object instead.
    slides->U_NextSlide();
    EXPECT_FALSE(slides->gameObject()->activeSelf());
}

TEST_F(SlidesTest, PrevOnTheFirstPageClosesAndNextMovesSmoothly) {
    Build(3);
    slides->U_NextSlide();
    // The selected index changes at once, before any frame has run, while the pages themselves
    // still have to travel.
    EXPECT_EQ(slides->SelectedIndex(), 1);
    // Waits for the smooth move to end, because the buttons are checked for the settled page. A
    // timeout stops the test here.
    ASSERT_TRUE(tw.StepUntil([&] { return !centre->isMovingToSelected(); }));
    EXPECT_EQ(Buttons(), "Prev Next");
    // Jumps back to page 0 without animation, so the next call meets a settled first page and
    // closes.
    slides->CenterOnByIndex(0, true);
    slides->U_PrewSlide();
    EXPECT_FALSE(slides->gameObject()->activeSelf());
}

TEST_F(SlidesTest, PagesFadeWithDistance) {
    Build(3);
    slides->useAlpha = true;
    struct Case {
        float x;
        float alpha;
    };
    // The samples fit alpha = 1 - x / 2 held at 0: x = 1 gives 0.5, x = 2 gives 0, and x = 5 stays
    // at 0 rather than going negative.
    const Case cases[] = {{0, 1}, {1, 0.5f}, {2, 0}, {5, 0}};
    for (const Case& c : cases) {
        pages[0]->transform()->SetPosition({c.x, 0, 0});
        // The alpha is read only after a frame has run with the page at its new position.
        tw.Step();
        EXPECT_FLOAT_EQ(pages[0]->alpha(), c.alpha) << c.x;
    }
}

// Adds a dot row on top of the slides scene; made counts the factory's calls, which is how a test
// tells reused dots from new ones.
struct DotsTest : SlidesTest {
    SlidesDotsController* dotsCtl = nullptr;
    GameObject* holder = nullptr;
    int made = 0;

    // Builds the slides first, because the dots controller is bound to them at the end. The dots
    // object is activated only once its holder, layout and factory are set.
    void BuildDots(int pagesCount) {
        Build(pagesCount);
        GameObject* go = GameObject::Create("Dots");
        go->SetActive(false);
        dotsCtl = go->AddComponent<SlidesDotsController>();
        holder = GameObject::Create("Holder", go->transform());
        dotsCtl->_holder = holder;
        dotsCtl->_widgetLayout = GameObject::Create("Row", holder->transform())->AddComponent<WidgetLayout>();
        dotsCtl->dotFactory = [this](Engine::Transform* parent) {
            GameObject* d = GameObject::Create("Dot", parent);
            d->AddComponent<Gui::Widget>()->SetDimensions(20, 20);
            ++made;
            return d->AddComponent<SlideDotItem>();
        };
        go->SetActive(true);
        dotsCtl->BindScrollController(slides);
        slides->scrollDetector = GameObject::Create("Detector")->AddComponent<ScrollDetector>();
    }
    // Makes n records numbered from 0. The default locked = -1 equals no index, so nothing is
    // locked; Records(3, 2) locks only the last one.
    static std::vector<SlideDotData> Records(int n, int locked = -1) {
        std::vector<SlideDotData> v;
        for (int i = 0; i < n; ++i) v.push_back({i, i == locked ? SlideDotState::Locked : SlideDotState::NotSelected});
        return v;
    }
    // The result points into v, so v must outlive it and must not be resized meanwhile. Callers
    // keep both in named locals for that reason.
    static std::vector<const SlideDotData*> Ptrs(const std::vector<SlideDotData>& v) {
        std::vector<const SlideDotData*> out;
        for (const auto& d : v) out.push_back(&d);
        return out;
    }
    // Counts dots switched on by their own flag. Surplus dots stay in the list switched off, so
    // this can be lower than dots.size().
    int ActiveDots() const {
        int n = 0;
        for (auto& d : dotsCtl->dots) n += d->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(DotsTest, DotsAreReusedAndNullRecordsStayHidden) {
    BuildDots(5);
    EXPECT_FALSE(holder->activeSelf());
    auto five = Records(5);
    auto ptrs = Ptrs(five);
    dotsCtl->ShowDots(&ptrs);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(ActiveDots(), 5);
    auto three = Records(3);
    auto ptrs3 = Ptrs(three);
    dotsCtl->ShowDots(&ptrs3);
    EXPECT_EQ(ActiveDots(), 3);
    EXPECT_EQ(dotsCtl->dots.size(), 5u);
    // Going 5, 3, 5 ends with made still at 5: the two dots hidden for the short list are switched
    // on again, not created anew.
    dotsCtl->ShowDots(&ptrs);
    EXPECT_EQ(ActiveDots(), 5);
    EXPECT_EQ(made, 5);

    // A null record: its dot is made but left hidden, and still counted.
    for (auto& d : dotsCtl->dots) d->gameObject()->SetActive(false);
    // All five dots were just switched off, so the four found active below were switched on by
    // this ShowDots call, not left over from the last one.
    ptrs[2] = nullptr;
    dotsCtl->ShowDots(&ptrs);
    EXPECT_EQ(ActiveDots(), 4);
    EXPECT_FALSE(dotsCtl->dots[2]->gameObject()->activeSelf());
    // A null list, unlike a null record inside a list, hides the whole holder.
    dotsCtl->ShowDots(nullptr);
    EXPECT_FALSE(holder->activeSelf());
}

TEST_F(DotsTest, SelectionHighlightsAndClicksPageUnlessLocked) {
    BuildDots(3);
    auto recs = Records(3, 2);
    auto ptrs = Ptrs(recs);
    dotsCtl->ShowDots(&ptrs);
    // The page is centred through the scroll controller, not by a click, so this checks that the
    // bound dots follow a page change made elsewhere.
    slides->CenterOnByIndex(1, true);
    EXPECT_EQ(dotsCtl->selectedDot(), dotsCtl->dots[1].Get());
    EXPECT_EQ(dotsCtl->dots[1]->state(), SlideDotState::Selected);

    struct Case {
        const char* name;
        int dot;
        bool dotsLocked;
        bool swipeLocked;
        int selected;
    };
    // The rows build on each other. The page starts at 1, the first row moves it to 0, the next
    // three must leave it at 0, and the last moves it back to 1. Reordering them changes the
    // expected indexes.
    const Case cases[] = {
        {"dot 0 pages", 0, false, false, 0},
        {"a locked dot does nothing", 2, false, false, 0},
        {"dots locked", 1, true, false, 0},
        {"swipe locked", 1, false, true, 0},
        {"dot 1 pages", 1, false, false, 1},
    };
    for (const Case& c : cases) {
        // Both locks are set in every row, so a lock from the row before does not carry over.
        dotsCtl->SetDotsLocked(c.dotsLocked);
        slides->SetSwipeLocked(c.swipeLocked);
        dotsCtl->dots[static_cast<size_t>(c.dot)]->OnClick();
        EXPECT_EQ(slides->SelectedIndex(), c.selected) << c.name;
    }
    EXPECT_EQ(dotsCtl->dots[0]->state(), SlideDotState::NotSelected);
    EXPECT_EQ(dotsCtl->dots[1]->state(), SlideDotState::Selected);
}

TEST_F(DotsTest, ASinglePageHidesTheDotRow) {
    BuildDots(1);
    auto recs = Records(1);
    auto ptrs = Ptrs(recs);
    dotsCtl->ShowDots(&ptrs);
    // Showing one record leaves the object active; it is the centring of the only page that hides
    // it, and then the whole controller object goes, not just the holder.
    EXPECT_TRUE(dotsCtl->gameObject()->activeSelf());
    slides->CenterOnByIndex(0, true);
    EXPECT_FALSE(dotsCtl->gameObject()->activeSelf());
}

}  // namespace

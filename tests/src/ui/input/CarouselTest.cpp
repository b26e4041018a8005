/*
 * Exercises the lobby carousel: pages centred by selection or removal, the dot bar that mirrors
 * their position and the windows that freeze scrolling. The fixture wires panels, layouts, the
 * centring component and slide factories under an inactive root and activates it last. Tests then
 * add slides, select one without animation and step the world so that dots and indicator follow.
 * Slide types arrive through an event of the class rather than of an instance, and the fixture
 * collects them in a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"
#include "ui/input/SlidesBlockWindow.h"
#include "ui/input/UISlides.h"

using namespace Quillory::UI;
using Engine::GameObject;

namespace {

// Pages 500 wide in a 500-wide clipping panel; a dot bar 500 wide.
struct CarouselTest : ::testing::Test {
    std::vector<SlideType> types;
    Testing::TestWorld tw;
    UISlides* slides = nullptr;
    CenterOnWidget* centre = nullptr;
    DotsPanel* bar = nullptr;
    Gui::Widget* indicator = nullptr;

    CarouselTest() {
        GameObject* root = GameObject::Create("Lobby");
        // Inactive until the wiring is done, so that the components are not enabled while their
        // references are still unset.
        root->SetActive(false);
        auto* panel = GameObject::Create("Pages", root->transform())->AddComponent<Gui::Panel>();
        panel->SetClipping(Gui::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 500, 800});
        auto* pageLayout = GameObject::Create("PageLayout", panel->transform())->AddComponent<WidgetLayout>();
        pageLayout->layoutType = LayoutType::Left;
        centre = root->AddComponent<CenterOnWidget>();
        centre->centerPoint = GameObject::Create("Centre", root->transform())->transform();
        centre->widgetLayout = pageLayout;
        centre->scrollDirection = ScrollDetector::ScrollDirection::Horizontal;

        auto* barPanel = GameObject::Create("Bar", root->transform())->AddComponent<Gui::Panel>();
        barPanel->SetClipping(Gui::Clipping::SoftClip);
        barPanel->SetBaseClipRegion({0, 0, 500, 60});
        auto* dotsLayout = GameObject::Create("DotsLayout", barPanel->transform())->AddComponent<WidgetLayout>();
        dotsLayout->layoutType = LayoutType::LeftCenter;
        bar = barPanel->gameObject()->AddComponent<DotsPanel>();
        bar->panel = barPanel;
        indicator = GameObject::Create("Indicator", barPanel->transform())->AddComponent<Gui::Widget>();
        bar->selectionIndicator = indicator;

        slides = root->AddComponent<UISlides>();
        slides->slidesPanel = panel;
        slides->_centerOnWidget = centre;
        slides->dotsLayout = dotsLayout;
        slides->dotsPanel = bar;
        // Factory in place of a prefab: a call yields a new page with its widget already assigned,
        // as wide as the panel so that one page fills it.
        slides->_slideExample = [](Engine::Transform* parent) {
            GameObject* go = GameObject::Create("Slide", parent);
            auto* w = go->AddComponent<Gui::Widget>();
            w->SetDimensions(500, 800);
            auto* s = go->AddComponent<Slide>();
            s->widget = w;
            return s;
        };
        slides->_slideDotExample = [](Engine::Transform* parent) {
            GameObject* go = GameObject::Create("Dot", parent);
            auto* w = go->AddComponent<Gui::Widget>();
            w->SetDimensions(50, 50);
            auto* d = go->AddComponent<SlideDot>();
            d->widget = w;
            d->_highlighted = GameObject::Create("Glow", go->transform());
            return d;
        };
        // Subscribed before activation, so types raised while the carousel starts up are collected
        // too.
        UISlides::SlideTypeChanged().Add([this](SlideType t) { types.push_back(t); }).Detach();
        root->SetActive(true);
    }
    // Content is inactive unless asked for, because adding active content gets reported in the
    // log.
    SlideContent* Content(const std::string& name, int height, bool active = false) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(active);
        auto* c = go->AddComponent<SlideContent>();
        auto* w = go->AddComponent<Gui::Widget>();
        w->SetDimensions(500, height);
        c->widget = w;
        return c;
    }
    void Add(int n) {
        for (int i = 0; i < n; ++i) slides->AddSlide(Content("C" + std::to_string(i), 600), nullptr, SlideType(i % 6));
    }
    std::vector<int> DotWidths() const {
        std::vector<int> out;
        for (auto& s : slides->Slides) out.push_back(s->dot()->widget->width());
        return out;
    }
};

TEST_F(CarouselTest, DotBarWidthsAndIndicatorRange) {
    struct Case {
        int slides;
        std::vector<int> widths;
        // Expected indicatorStart.x: half the centred dot's width minus half the bar. Five slides
        // give 150 / 2 - 250 = -175, two give 187.5 - 250 = -62.5. One slide gives 375 - 250 =
        // 125, so start and end swap sides. The end is the mirror image of the start.
        float from;
    };
    // a = floor(500 / n), b = floor(1.5 a) for the centred dot, c = floor((500 - b) / (n - 1)) for the others.
    const Case cases[] = {
        {5, {150, 87, 87, 87, 87}, -175},
        {2, {375, 125}, -62.5f},
        {1, {750}, 125},  // one slide: only the centred width is used
    };
    for (const Case& c : cases) {
        slides->RemoveAllSlides();
        Add(c.slides);
        // Centres at once instead of gliding, so a single step is enough before the widths are
        // read.
        slides->SelectSlide(slides->Slides.front().Get(), false);
        tw.Step();
        EXPECT_EQ(DotWidths(), c.widths) << c.slides;
        EXPECT_EQ(indicator->width(), c.widths.front());
        EXPECT_FLOAT_EQ(bar->indicatorStart.x, c.from) << c.slides;
        EXPECT_FLOAT_EQ(bar->indicatorEnd.x, -c.from) << c.slides;
        EXPECT_TRUE(slides->Slides.front()->dot()->_highlighted->activeSelf());
    }
    slides->RemoveAllSlides();
    tw.Step();  // no slides: nothing drawn, no division by zero
    EXPECT_TRUE(slides->Slides.empty());
}

TEST_F(CarouselTest, PositionFollowsThePagesAndTheCentredDotWidens) {
    Add(3);
    // Travel of the pages: 3 * 500 less the 500 that are visible.
    EXPECT_FLOAT_EQ(slides->SlidesSize, 1000.0f);
    slides->SelectSlide(slides->Slides[0].Get(), false);
    tw.Step();
    EXPECT_EQ(slides->SlidesPosition01(), 0.0f);
    EXPECT_FLOAT_EQ(indicator->transform()->localPosition().x, bar->indicatorStart.x);
    slides->SelectSlide(slides->Slides[2].Get(), false);
    tw.Step(2);
    EXPECT_FLOAT_EQ(slides->SlidesPosition01(), 1.0f);
    EXPECT_FLOAT_EQ(indicator->transform()->localPosition().x, bar->indicatorEnd.x);
    // Rounding down leaves the row at 499, one unit short of the bar's 500.
    EXPECT_EQ(DotWidths(), (std::vector<int>{125, 125, 249}));  // a = 166, b = 249, c = 125
    EXPECT_FALSE(slides->Slides[0]->dot()->_highlighted->activeSelf());
    EXPECT_TRUE(slides->Slides[2]->dot()->_highlighted->activeSelf());
}

TEST_F(CarouselTest, AllPagesFittingGiveNoPosition) {
    Add(1);
    // One page 500 wide in a panel 500 wide leaves no travel, so the position has to be 0 rather
    // than the result of a division by it.
    EXPECT_LE(slides->SlidesSize, 0.0f);
    EXPECT_EQ(slides->SlidesPosition01(), 0.0f);
}

TEST_F(CarouselTest, SelectionEventsAndContentPlacement) {
    auto* content = Content("Shop", 600);
    std::vector<Gui::Widget*> setUpFor;
    content->ContentSetUpForSlide.Add([&](Gui::Widget* w) { setUpFor.push_back(w); }).Detach();
    int selected = 0;
    content->ContentSelected.Add([&] { ++selected; }).Detach();
    Slide* shop = slides->AddSlide(content, nullptr, SlideType::Shop);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(content->gameObject()->activeSelf());
    EXPECT_EQ(content->transform()->parent(), shop->transform());
    EXPECT_EQ(content->widget->height(), 800);  // fitted to the page
    ASSERT_FALSE(setUpFor.empty());
    EXPECT_EQ(setUpFor.back(), shop->widget.Get());

    std::vector<Slide*> changed;
    slides->SlideChanged.Add([&](Slide* s) { changed.push_back(s); }).Detach();
    // Adding a slide may already have published types, so the list is emptied to show only those
    // caused by SelectSlide.
    types.clear();
    EXPECT_FALSE(slides->SelectSlide(nullptr, true));
    EXPECT_TRUE(types.empty());
    EXPECT_TRUE(slides->SelectSlide(shop, false));
    EXPECT_EQ(types, (std::vector<SlideType>{SlideType::Shop, SlideType::Shop}));  // before and after
    EXPECT_EQ(changed, std::vector<Slide*>{shop});
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(shop->IsSelected());
    EXPECT_TRUE(content->IsSelected());
    // With one slide, index 0 is the only valid one; the neighbours on both sides give null
    // instead of wrapping round.
    EXPECT_EQ(slides->GetSlideByIndex(1), nullptr);
    EXPECT_EQ(slides->GetSlideByIndex(-1), nullptr);
}

TEST_F(CarouselTest, ActiveContentIsReportedButPlaced) {
    Slide* s = slides->AddSlide(Content("Gallery", 600, true), nullptr, SlideType::Gallery);
    EXPECT_NE(s, nullptr);
    EXPECT_TRUE(tw.HasLine("ВСЕ СЛАЙДЫ ДОЛЖНЫ БЫТЬ ВЫКЛЮЧЕНЫ В LobbyUI!!! ВЫКЛЮЧИ Gallery!"));
    EXPECT_EQ(slides->Slides.size(), 1u);
}

TEST_F(CarouselTest, RemovingTheSelectedSlideRecentresSmoothly) {
    Add(3);
    slides->SelectSlide(slides->Slides[2].Get(), false);
    tw.Step();
    Slide* last = slides->Slides[2].Get();
    EXPECT_TRUE(slides->RemoveSlide(last));
    // The slide has left the carousel by now, so a second removal reports false.
    EXPECT_FALSE(slides->RemoveSlide(last));
    // Removing the selected page starts an animated move to a neighbour: index 2 is gone, so index
    // 1, now the last, ends up selected.
    EXPECT_TRUE(centre->isMovingToSelected());
    ASSERT_TRUE(tw.StepUntil([&] { return !centre->isMovingToSelected(); }));
    EXPECT_EQ(slides->GetSelectedIndex(), 1);
    EXPECT_EQ(slides->Slides.size(), 2u);
}

TEST(SlidesBlockWindow, CarouselStaysFrozenUntilTheLastBlockCloses) {
    Testing::TestWorld tw;
    std::vector<bool> allowed;
    // Subscribed before the windows exist, because creating the first one on an active object
    // already raises an event.
    SlidesBlockWindow::scrollAllowedChanged().Add([&](bool a) { allowed.push_back(a); }).Detach();
    auto* a = GameObject::Create("A")->AddComponent<SlidesBlockWindow>();
    auto* b = GameObject::Create("B")->AddComponent<SlidesBlockWindow>();
    a->gameObject()->SetActive(false);
    // The list of open windows belongs to the class; closing A leaves only B in it.
    EXPECT_EQ(SlidesBlockWindow::openBlockWindows().size(), 1u);
    b->gameObject()->SetActive(false);
    // A opens, B opens and A closes while B is still open: three times false. Closing B leaves no
    // window open and gives true.
    EXPECT_EQ(allowed, (std::vector<bool>{false, false, false, true}));
}

}  // namespace

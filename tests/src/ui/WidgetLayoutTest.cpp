/*
 * Checks a layout that lines widgets up along one axis, a variant that also sizes them to fill a
 * target, and a component that refreshes the layout when its object is shown or hidden. Adding or
 * removing a widget repositions the rest at once, so most checks need no world step. Positions are
 * local to the layout and are worked out from sizes and spacing.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"
#include "ui/WidgetLayout.h"
#include "ui/WidgetLayoutConstrained.h"
#include "ui/WidgetLayoutElement.h"

using namespace Quillory::UI;
using Engine::GameObject;

namespace {

struct WidgetLayoutTest : ::testing::Test {
    Testing::TestWorld tw;
    // Declared after the world, because members are initialised in order and creating the object
    // needs a world to put it in.
    WidgetLayout* layout = GameObject::Create("Layout")->AddComponent<WidgetLayout>();

    Gui::Widget* Make(int32_t w, int32_t h) {
        auto* widget = GameObject::Create("W")->AddComponent<Gui::Widget>();
        widget->SetDimensions(w, h);
        return widget;
    }
    // Lists one coordinate of each widget in the layout's own order; y picks the vertical axis.
    std::vector<float> Along(bool y) {
        std::vector<float> out;
        for (auto& r : layout->widgets) out.push_back(y ? r->transform()->localPosition().y : r->transform()->localPosition().x);
        return out;
    }
};

// With centred pivots, neighbours stand half of each size plus the spacing apart: for 40 and 60
// that is 20 + 10 + 30 = 60, and for 60 and 30 it is 30 + 10 + 15 = 55, giving 0, -60, -115.
// Without them the step is the whole previous size plus spacing: 50, then 70. The centred types
// put the middle of the total at 0: 40 + 10 + 60 = 110, so the first widget stands at 55 - 20 =
// 35.
TEST_F(WidgetLayoutTest, PlacesWidgetsAlongTheAxis) {
    struct Case {
        LayoutType type;
        bool centre;
        std::vector<int32_t> sizes;
        std::vector<float> expected;
    };
    const std::vector<Case> cases = {
        {LayoutType::Top, true, {40, 60, 30}, {0, -60, -115}},
        {LayoutType::Top, false, {40, 60, 30}, {0, -50, -120}},
        {LayoutType::Down, true, {40, 60, 30}, {0, 60, 115}},
        {LayoutType::Left, true, {41, 61}, {0, 60}},  // halves round down: 10 + 30 + 20
        {LayoutType::Right, false, {40, 60}, {0, -50}},
        {LayoutType::TopCenter, true, {40, 60}, {35, -25}},
        {LayoutType::LeftCenter, true, {40, 60}, {-35, 25}},
        {LayoutType::TopCenter, false, {40}, {0}},
    };
    for (const auto& c : cases) {
        // One layout serves all the cases, so the widgets of the last case must go first.
        layout->RemoveAll(true);
        layout->layoutType = c.type;
        layout->spacing = 10;
        layout->elementPivotAtCenter = c.centre;
        for (int32_t s : c.sizes) layout->AddElement(Make(s, s));
        EXPECT_EQ(Along(WidgetLayout::IsVertical(c.type)), c.expected) << static_cast<int>(c.type) << " " << c.centre;
    }
}

TEST_F(WidgetLayoutTest, HiddenWidgetTakesNoRoomAndDuplicatesAreIgnored) {
    layout->spacing = 10;
    auto* a = Make(40, 40);
    auto* hidden = Make(60, 60);
    auto* b = Make(30, 30);
    int added = 0, repositions = 0;
    layout->AddOnAddElementHandler([&](Gui::Widget*) { ++added; });
    layout->AddOnRepositionHandler([&](Gui::Widget* w) {
        EXPECT_EQ(w, nullptr);
        ++repositions;
    });
    layout->AddElement(a);
    layout->AddElement(hidden);
    layout->AddElement(b);
    hidden->gameObject()->SetActive(false);
    // Hiding a plain widget does not tell the layout, so it has to be asked.
    layout->Reposition();
    EXPECT_FLOAT_EQ(b->transform()->localPosition().y, -45);  // 10 + 15 + 20
    // Hidden widgets stay in the list but are left out of the count and the size: 40 + 10 + 30 =
    // 80.
    EXPECT_EQ(layout->GetCount(), 2);
    EXPECT_FLOAT_EQ(layout->GetSize(), 80);
    layout->AddElement(a);
    EXPECT_EQ(added, 3);
    // Three additions and one explicit call make four. Adding the same widget again raises neither
    // event.
    EXPECT_EQ(repositions, 4);
    EXPECT_EQ(a->transform()->parent(), layout->transform());
}

TEST_F(WidgetLayoutTest, RemoveElementRepositionsAndRaises) {
    layout->spacing = 10;
    auto* a = Make(40, 40);
    auto* b = Make(30, 30);
    layout->AddElement(a);
    layout->AddElement(b);
    Gui::Widget* removed = nullptr;
    layout->AddOnRemoveElementHandler([&](Gui::Widget* w) { removed = w; });
    layout->RemoveElement(a, true);
    EXPECT_EQ(removed, a);
    // The remaining widget becomes the first and moves to 0 without a step.
    EXPECT_FLOAT_EQ(b->transform()->localPosition().y, 0);
    tw.Step();
    EXPECT_EQ(layout->widgets.size(), 1u);
}

// Widgets that are merely children of the layout are collected during Reposition. The spacing
// comes off the target height before it is shared: (320 - 2 * 10) / 3 = 100, so the widgets start
// 110 apart.
TEST_F(WidgetLayoutTest, ConstrainedLayoutSharesTheTargetSize) {
    layout->spacing = 10;
    for (int i = 0; i < 3; ++i) Make(50, 50)->transform()->SetParent(layout->transform());
    auto* c = GameObject::Create("C")->AddComponent<WidgetLayoutConstrained>();
    c->widget = Make(200, 320);
    c->widgetLayout = layout;
    c->Reposition();
    ASSERT_EQ(layout->widgets.size(), 3u);
    for (auto& w : layout->widgets) EXPECT_EQ(w->height(), 100);
    EXPECT_EQ(Along(true), (std::vector<float>{0, -110, -220}));
}

// With this component on the widget, switching its object off or on moves its neighbour without a
// call to Reposition: 0 while hidden, and -(20 + 10 + 15) = -45 when shown again.
TEST_F(WidgetLayoutTest, ElementRepositionsItsLayoutWhenShownOrHidden) {
    layout->spacing = 10;
    auto* a = Make(40, 40);
    auto* b = Make(30, 30);
    layout->AddElement(a);
    layout->AddElement(b);
    a->gameObject()->AddComponent<WidgetLayoutElement>()->widgetLayout = layout;
    a->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().y, 0);
    a->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().y, -45);
}

}  // namespace

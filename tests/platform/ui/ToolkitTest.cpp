/*
 * Tests the interface toolkit on live objects in a TestWorld: label layout, anchors, touch and
 * click routing, clipping, scrolling and recycled list content. Touch tests queue input and then
 * step the world, which is when the camera finds the object under the touch and the button changes
 * state or clicks. Layout and scroll tests mostly call the components directly and compare exact
 * geometry. A second fixture adds a ready scroll view with ten items, whose positions give the
 * expected offsets.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchReceiver.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/WrapContent.h"
#include "support/TestWorld.h"

using namespace Gui;
using Engine::GameObject;

namespace {

// Members are initialised in declaration order, so the world has to stay first: the camera object
// and the input both need it.
struct ToolkitTest : ::testing::Test {
    Testing::TestWorld tw;
    UICamera* cam = GameObject::Create("UICamera")->AddComponent<UICamera>();
    Input& input = Input::Of(tw.world());
    // Screen point of an interface position (screen 1280x720, one unit per pixel, centred).
    static glm::vec2 Screen(float x, float y) { return {640 + x, 360 + y}; }
};

TEST_F(ToolkitTest, LabelOverflowModes) {
    auto* l = GameObject::Create("L")->AddComponent<Label>();
    l->SetFontSize(20);
    l->SetDimensions(100, 40);
    struct Case {
        Overflow mode;
        bool ellipsis;
        std::string processed;
        glm::ivec2 size;
    };
    const std::vector<Case> cases = {
        {Overflow::ResizeFreely, false, "hello world again", {170, 20}},
        {Overflow::ClampContent, false, "hello\nworld", {100, 40}},
        {Overflow::ClampContent, true, "hello\nworld...", {100, 40}},
        {Overflow::ResizeHeight, false, "hello\nworld\nagain", {100, 60}},
    };
    for (const auto& c : cases) {
        // The previous mode may have resized the label, so each case starts from the same box.
        l->SetDimensions(100, 40);
        l->SetOverflowMethod(c.mode);
        l->SetUseEllipsis(c.ellipsis);
        // Clearing first makes the next call a real change of text under the new mode; setting an
        // equal text counts as no change.
        l->SetText("");
        l->SetText("hello world again");
        EXPECT_EQ(l->processedText(), c.processed) << static_cast<int>(c.mode);
        EXPECT_EQ(glm::ivec2(l->width(), l->height()), c.size) << static_cast<int>(c.mode);
    }
    l->SetDimensions(100, 40);
    // Shrinking keeps the box and lowers the font size instead until the printed text fits in 100
    // x 40.
    l->SetOverflowMethod(Overflow::ShrinkContent);
    l->ProcessText();
    EXPECT_LT(l->finalFontSize(), 20);
    EXPECT_LE(l->printedSize().x, 100);
    EXPECT_LE(l->printedSize().y, 40);
}

TEST_F(ToolkitTest, TextChangedAndDimensionsChangedNotifications) {
    auto* l = GameObject::Create("L")->AddComponent<Label>();
    // In this mode the label's size follows its text, so one text change should also give one
    // change of dimensions.
    l->SetOverflowMethod(Overflow::ResizeFreely);
    int texts = 0, dims = 0;
    l->AddTextChangedHandler([&] { ++texts; });
    l->AddDimensionsChangedHandler([&] { ++dims; });
    l->SetText("ab");
    // The same text again must reach neither handler.
    l->SetText("ab");
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(dims, 1);
}

TEST_F(ToolkitTest, AnchorsOnOneOrBothSidesOfAnAxis) {
    // Target 400 x 200 around the origin; the anchored widget is 100 x 50, centre pivot, at (7, 9).
    auto* target = GameObject::Create("Target")->AddComponent<Widget>();
    target->SetDimensions(400, 200);
    struct Side {
        bool set;
        float relative;
        int32_t absolute;
    };
    struct Case {
        const char* name;
        Side left, right, bottom, top;
        glm::vec2 position;
        glm::ivec2 size;
    };
    const Side no{false, 0, 0};
    // The target spans x -200..200 and y -100..100. A single side moves the widget and keeps its
    // size: left alone puts the left edge at -200 + 10 = -190, and adding half the width gives x =
    // -140. Two sides of an axis also set the size: -190..190 is 380 wide around 0. With all four,
    // x runs -200..0 and y -100..80, giving 200 x 180 centred at (-100, -10). An axis without
    // anchors keeps its 7 or 9.
    const Case cases[] = {
        {"left alone keeps the width", {true, 0, 10}, no, no, no, {-140, 9}, {100, 50}},
        {"right alone", no, {true, 1, -10}, no, no, {140, 9}, {100, 50}},
        {"top alone", no, no, no, {true, 1, -5}, {7, 70}, {100, 50}},
        {"bottom at the middle", no, no, {true, 0.5f, 0}, no, {7, 25}, {100, 50}},
        {"both horizontal sides size it", {true, 0, 10}, {true, 1, -10}, no, no, {0, 9}, {380, 50}},
        {"all four", {true, 0, 0}, {true, 0.5f, 0}, {true, 0, 0}, {true, 1, -20}, {-100, -10}, {200, 180}},
    };
    for (const Case& c : cases) {
        // A new widget for each case, so no anchor or size is left over from the one before.
        auto* w = GameObject::Create(c.name)->AddComponent<Widget>();
        w->SetDimensions(100, 50);
        w->transform()->SetLocalPosition({7, 9, 0});
        // Sides that are not set keep their default anchor, which must leave that edge alone.
        auto set = [&](AnchorPoint& a, const Side& s) {
            if (s.set) a = {target->transform(), s.relative, s.absolute};
        };
        set(w->leftAnchor, c.left);
        set(w->rightAnchor, c.right);
        set(w->bottomAnchor, c.bottom);
        set(w->topAnchor, c.top);
        w->ResetAndUpdateAnchors();
        EXPECT_EQ(glm::vec2(w->transform()->localPosition()), c.position) << c.name;
        EXPECT_EQ(glm::ivec2(w->width(), w->height()), c.size) << c.name;
    }
}

TEST_F(ToolkitTest, AnchoredPanelMovesItsClipRegion) {
    auto* target = GameObject::Create("Target")->AddComponent<Widget>();
    target->SetDimensions(400, 200);
    auto* panel = GameObject::Create("Panel")->AddComponent<Panel>();
    panel->SetClipping(Clipping::SoftClip);
    // The region is centre x, centre y, width, height. With the offset of 30 added, it spans y
    // -20..80 before anchoring.
    panel->SetBaseClipRegion({0, 0, 300, 100});
    panel->SetClipOffset({0, 30});
    panel->topAnchor = {target->transform(), 1.0f, -10};
    panel->ResetAndUpdateAnchors();
    // The top edge moves to 90 and the height is kept.
    EXPECT_EQ(panel->finalClipRegion(), glm::vec4(0, 40, 300, 100));
    panel->bottomAnchor = {target->transform(), 0.0f, 0};
    panel->ResetAndUpdateAnchors();
    // Now both edges are held: bottom -100 and top 90 give a height of 190 around -5.
    EXPECT_EQ(panel->finalClipRegion(), glm::vec4(0, -5, 300, 190));
    // Anchoring changes the base region and leaves the clip offset alone: -5 - 30 = -35.
    EXPECT_EQ(panel->baseClipRegion(), glm::vec4(0, -35, 300, 190));
}

TEST_F(ToolkitTest, TouchThatBeginsAndEndsOnAButtonClicksIt) {
    auto* go = GameObject::Create("Button");
    go->AddComponent<Sprite>()->SetDimensions(100, 50);
    auto* b = go->AddComponent<Button>();
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; }).Detach();
    // A covering widget without a receiver does not block hits.
    GameObject::Create("Decor")->AddComponent<Sprite>()->SetDepth(5);

    // The button spans 50 to each side and 25 up and down from the centre, so (10, 10) lies on it.
    input.BeginTouch(0, Screen(10, 10));
    tw.Step();
    EXPECT_EQ(b->state(), Button::State::Pressed);
    EXPECT_EQ(UICamera::hoveredObject(), go);
    input.EndTouch(0);
    // Input is queued, so the release turns into a click only when the world steps.
    tw.Step();
    EXPECT_EQ(clicks, 1);
    // Ending outside, or a drag, is no click.
    input.BeginTouch(1, Screen(10, 10));
    tw.Step();
    // 200 is well outside the button's half width of 50. Move and release are handled in the same
    // step.
    input.MoveTouch(1, Screen(200, 10));
    input.EndTouch(1);
    tw.Step();
    EXPECT_EQ(clicks, 1);
    b->SetIsEnabled(false);
    // Disabling must also stop a direct call to Click, not just touches, and it tints the sprite.
    b->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->GetComponent<Sprite>()->color(), b->disabledColor);
}

namespace {
// Hears the clicks of its object, as a tag does, without catching touches itself.
class Listener : public Engine::Behaviour, public TouchReceiver {
public:
    void OnClick() override { ++clicks; }
    // False takes this receiver out of the search for a touch target, while clicks on its object
    // still reach it.
    bool CatchesTouches() const override { return false; }
    int clicks = 0;
};
}  // namespace

// A listening receiver on a big panel does not take the taps meant for a button below it; on the
// button itself it hears the button's click.
TEST_F(ToolkitTest, AListeningReceiverMakesNoTouchTargetButHearsItsButtonsClicks) {
    auto* below = GameObject::Create("Below");
    below->AddComponent<Sprite>()->SetDimensions(100, 50);
    below->AddComponent<Button>();
    auto* listener = below->AddComponent<Listener>();
    auto* slide = GameObject::Create("Slide");
    slide->AddComponent<Sprite>()->SetDimensions(1000, 1000);
    // The higher depth puts the big panel in front, so it would win the hit at the centre if its
    // listener caught touches.
    slide->GetComponent<Sprite>()->SetDepth(10);
    auto* slideListener = slide->AddComponent<Listener>();
    EXPECT_EQ(cam->Raycast(Screen(0, 0)), below);
    // This point is inside the panel's 500 half size but outside the button, so only the listener
    // could be hit.
    EXPECT_EQ(cam->Raycast(Screen(300, 300)), nullptr) << "the listener alone is no target";
    input.BeginTouch(0, Screen(10, 10));
    tw.Step();
    input.EndTouch(0);
    tw.Step();
    // The click goes to the receivers on the object that was hit, so the listener next to the
    // button counts it and the one on the panel does not.
    EXPECT_EQ(listener->clicks, 1);
    EXPECT_EQ(slideListener->clicks, 0);
}

TEST_F(ToolkitTest, ClippedOutWidgetsAreNotHit) {
    auto* panelObject = GameObject::Create("Panel");
    auto* panel = panelObject->AddComponent<Panel>();
    panel->SetClipping(Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 100, 100});
    auto* inside = GameObject::Create("Inside", panelObject->transform());
    inside->AddComponent<Widget>();
    inside->AddComponent<Button>();
    auto* outside = GameObject::Create("Outside", panelObject->transform());
    // The clip region reaches 50 from the centre, so this widget lies wholly in the clipped area
    // and a ray at its own centre must miss.
    outside->transform()->SetLocalPosition({200, 0, 0});
    outside->AddComponent<Widget>();
    outside->AddComponent<Button>();
    EXPECT_EQ(cam->Raycast(Screen(0, 0)), inside);
    EXPECT_EQ(cam->Raycast(Screen(200, 0)), nullptr);
    // Converting to world space and back has to give the same screen point.
    EXPECT_EQ(cam->WorldToScreen(cam->ScreenToWorld({3, 4})), glm::vec2(3, 4));
}

// A vertical scroll view 500 high over ten items of 100 each. Item centres run from 0 down to
// -900, so the content spans y 50 to -950 and is twice as high as the view.
struct ScrollFixture : ToolkitTest {
    Panel* panel;
    ScrollView* sv;
    ScrollFixture() {
        auto* root = GameObject::Create("Scroll");
        panel = root->AddComponent<Panel>();
        panel->SetClipping(Clipping::SoftClip);
        // No softness, so the expected offsets follow from the region and the items alone.
        panel->SetClipSoftness({0, 0});
        panel->SetBaseClipRegion({0, 0, 300, 500});
        sv = root->AddComponent<ScrollView>();
        sv->movement = ScrollView::Movement::Vertical;
        for (int i = 0; i < 10; ++i) {
            auto* w = GameObject::Create("Item", root->transform())->AddComponent<Widget>();
            w->SetDimensions(300, 100);
            w->transform()->SetLocalPosition({0, -100.0f * i, 0});
        }
        // Called once all items exist, because the alignment depends on the extent of the content.
        sv->ResetPosition();
    }
    // Negated so that the number grows as the content moves up and later items come into view.
    float Offset() { return -panel->clipOffset().y; }
};

TEST_F(ScrollFixture, ResetAlignsTheTopAndMovesKeepTheViewOnScreen) {
    // With the tops aligned at 50, the view's centre is at 50 - 250 = -200.
    EXPECT_FLOAT_EQ(Offset(), 200);
    const glm::vec3 before = panel->worldCorners()[1];
    // The move shifts the object and its clip offset by opposite amounts, so the window itself
    // stays where it is in the world.
    sv->MoveRelative({0, 150, 0});
    EXPECT_EQ(panel->worldCorners()[1], before);
    EXPECT_TRUE(sv->shouldMoveVertically());
}

TEST_F(ScrollFixture, DragThenMomentumThenStop) {
    int started = 0, stopped = 0;
    sv->onDragStarted.Add([&] { ++started; }).Detach();
    sv->onStoppedMoving.Add([&] { ++stopped; }).Detach();
    sv->Press(true);
    for (int i = 0; i < 5; ++i) {
        // One drag per frame, five times 20, takes the offset from 200 to 300 and builds up the
        // momentum used after the release.
        sv->Drag({0, 20});
        tw.Step();
    }
    EXPECT_EQ(started, 1);
    sv->Press(false);
    const float released = Offset();
    EXPECT_FLOAT_EQ(released, 300);
    // The 300 bounds the wait, so momentum that failed to die down would fail the checks below.
    tw.StepUntil([&] { return stopped > 0; }, 300);
    EXPECT_EQ(stopped, 1);
    EXPECT_GT(Offset(), released);  // momentum carried it on
    EXPECT_EQ(sv->currentMomentum(), glm::vec3(0.0f));
}

TEST_F(ScrollFixture, DraggedPastTheStartSpringsBack) {
    sv->Press(true);
    // Dragging down from the start position. This first drag begins at the edge and moves the full
    // 100; the second begins past it and moves only 50.
    sv->Drag({0, -100});
    EXPECT_FLOAT_EQ(Offset(), 100);
    sv->Drag({0, -100});  // rubber band: half speed once past the edge
    EXPECT_FLOAT_EQ(Offset(), 50);
    sv->Press(false);
    EXPECT_TRUE(sv->isSpringing());
    tw.StepUntil([&] { return !sv->isSpringing(); }, 300);
    // The spring ends at the start position itself, the same 200 that ResetPosition gave.
    EXPECT_FLOAT_EQ(Offset(), 200);
}

TEST_F(ScrollFixture, DisableDragIfFits) {
    // Cut down to three items, the content is 300 high and fits in the view of 500, so a drag must
    // not begin.
    sv->disableDragIfFits = true;
    auto* root = sv->gameObject();
    while (root->transform()->childCount() > 3) tw.world().DestroyImmediate(root->transform()->GetChild(3)->gameObject());
    sv->Press(true);
    sv->Drag({0, 50});
    EXPECT_FALSE(sv->isDragging());
}

// The drag amount runs from the content's top edge at the view's top (0) to its bottom edge at the
// view's bottom (1); the horizontal axis, whose content fits, stays.
TEST_F(ScrollFixture, DragAmountPlacesTheContentAcrossItsRange) {
    for (const auto& [amount, offset] : std::vector<std::pair<float, float>>{{1.0f, 700}, {0.5f, 450}, {0.0f, 200}}) {
        // Moves the view off its last place, to show that the drag amount sets a position and does
        // not add to the current one. At 1 the view's bottom meets -950, so its centre is -700;
        // 0.5 is halfway between 200 and 700.
        sv->MoveRelative({0, 33, 0});
        sv->SetDragAmount(1.0f, amount);
        EXPECT_FLOAT_EQ(Offset(), offset) << amount;
        EXPECT_FLOAT_EQ(panel->clipOffset().x, 0.0f) << amount;
    }
}

TEST_F(ToolkitTest, WrapContentRecyclesChildrenWithinLimits) {
    auto* root = GameObject::Create("Scroll");
    auto* panel = root->AddComponent<Panel>();
    panel->SetClipping(Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 500, 100});
    auto* sv = root->AddComponent<ScrollView>();
    auto* content = GameObject::Create("Content", root->transform());
    for (int i = 0; i < 6; ++i) GameObject::Create("C" + std::to_string(i), content->transform())->AddComponent<Widget>();
    auto* wrap = content->AddComponent<WrapContent>();
    wrap->cullContent = false;
    // Real indices 0 to 7 are allowed, two more than there are children, so only two can be
    // recycled forwards.
    wrap->minIndex = 0;
    wrap->maxIndex = 7;
    std::vector<std::pair<std::string, int>> inits;
    wrap->onInitializeItem = [&](GameObject* go, int32_t, int32_t real) { inits.emplace_back(go->name(), real); };
    tw.Step();  // Start lays the children out 0, 100, … 500
    // Drops the calls made during the first layout, so only recycling is counted below.
    inits.clear();
    // Six children spaced 100 apart make a pool 600 wide. With the centre at 350, C0 is 350 behind
    // it, over the half of 300, and jumps 600 ahead to become index 6. C1 is only 250 behind and
    // stays.
    sv->MoveRelative({-350, 0, 0});  // C0 is now more than half the pool behind the centre
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0], std::make_pair(std::string("C0"), 6));
    // The centre is now at 450, which puts C1 350 behind and makes it index 7; the next move does
    // the same to C2.
    sv->MoveRelative({-100, 0, 0});
    sv->MoveRelative({-100, 0, 0});  // index 8 is past the limit: C2 stays
    EXPECT_EQ(inits.back(), std::make_pair(std::string("C1"), 7));
    EXPECT_TRUE(sv->restrictWithinPanel);
    wrap->SortAlphabetically();
    // Sorting lays the children out from the start again, so C1 returns from 700 to 100.
    EXPECT_FLOAT_EQ(content->transform()->GetChild(1)->localPosition().x, 100);
}

}  // namespace

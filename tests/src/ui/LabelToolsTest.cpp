/*
 * Covers the small helpers around labels: null-tolerant setters, panel depth shifts, a group
 * label, a width clamp, and components that follow a label's text. Some of them react inside
 * SetText, others only after one or more world steps, so the place of each Step matters. Widths
 * can be worked out by hand because every character at the fixture's font size takes 10 units.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "support/TestWorld.h"
#include "ui/LabelClampExtended.h"
#include "ui/UIGroupLabel.h"
#include "ui/UILabelAnchorsUpdater.h"
#include "ui/UILabelDublicator.h"
#include "ui/WidgetExtensions.h"

using namespace Quillory::UI;
using Engine::GameObject;

namespace {

struct LabelToolsTest : ::testing::Test {
    Testing::TestWorld tw;
    // The parent may be left out, as it is for labels that stand alone.
    Gui::Label* MakeLabel(Engine::Transform* parent = nullptr) {
        auto* l = GameObject::Create("Label", parent)->AddComponent<Gui::Label>();
        l->SetFontSize(20);  // 10 units per character
        return l;
    }
};

// A null target is skipped silently until development warnings are switched on, after which the
// skip is logged. The value is still not written anywhere.
TEST_F(LabelToolsTest, SettersSkipMissingTargets) {
    WidgetExtensions::SetText(static_cast<Gui::Label*>(nullptr), "x");
    WidgetExtensions::SetText(static_cast<UIGroupLabel*>(nullptr), "x");
    EXPECT_TRUE(tw.logs().empty());
    WidgetExtensions::SetDevelopmentWarnings(true);
    WidgetExtensions::SetText(static_cast<Gui::Label*>(nullptr), "x");
    EXPECT_TRUE(tw.HasLine("Oops. You're trying to set text to null label."));

    auto* l = MakeLabel();
    WidgetExtensions::SetText(l, 42);
    EXPECT_EQ(l->text(), "42");
    // An empty format argument clears the text.
    WidgetExtensions::SetText(l, Engine::FormatArg());
    EXPECT_EQ(l->text(), "");
    auto* s = GameObject::Create("S")->AddComponent<Gui::Sprite>();
    // The null in the list must be passed over without stopping the work on the real sprite.
    // Warnings are still on at this point.
    std::vector<Gui::Sprite*> sprites{s, nullptr};
    WidgetExtensions::SetFill(&sprites, 0.25f);
    WidgetExtensions::SetColor(&sprites, Gui::Color::Black());
    EXPECT_FLOAT_EQ(s->fillAmount(), 0.25f);
    EXPECT_EQ(s->color(), Gui::Color::Black());
}

// The shift is added to each panel's own depth, so the panels keep their order: 0 + 10 = 10 and 3
// + 10 = 13. A search of active objects alone would miss the child and leave it at 3.
TEST_F(LabelToolsTest, ShiftPanelDepthsReachesInactivePanels) {
    auto* root = GameObject::Create("Root")->AddComponent<Gui::Panel>();
    auto* child = GameObject::Create("Child", root->transform());
    auto* inner = child->AddComponent<Gui::Panel>();
    child->SetActive(false);
    inner->SetDepth(3);
    WidgetExtensions::ShiftPanelDepths(root, 10);
    EXPECT_EQ(root->depth(), 10);
    EXPECT_EQ(inner->depth(), 13);
}

// The group gathers its labels at the first SetText and keeps that set, so a label added
// afterwards stays empty.
TEST_F(LabelToolsTest, GroupLabelWritesToTheLabelsItFirstCollected) {
    auto* group = GameObject::Create("Group")->AddComponent<UIGroupLabel>();
    auto* a = MakeLabel(group->transform());
    auto* b = MakeLabel(group->transform());
    group->SetText("one");
    auto* late = MakeLabel(group->transform());
    group->SetText("two");
    EXPECT_EQ(a->text(), "two");
    EXPECT_EQ(b->text(), "two");
    EXPECT_EQ(late->text(), "");
    // With a key, activation shows the translation.
    Localisation::Localization::Set("English", "key_group", "Grouped");
    group->_key = "key_group";
    // The key is applied on activation, and the group is already active, so it has to be switched
    // off and on again.
    group->gameObject()->SetActive(false);
    group->gameObject()->SetActive(true);
    EXPECT_EQ(a->text(), "Grouped");
}

// Text up to 100 wide makes the label grow freely. Longer text fixes it at 100 and either shrinks
// the font or cuts the text, depending on the shrink flag.
TEST_F(LabelToolsTest, ClampExtendedGrowsThenShrinksOrClamps) {
    for (bool shrink : {false, true}) {
        auto* l = MakeLabel();
        auto* clamp = l->gameObject()->AddComponent<LabelClampExtended>();
        clamp->shrink = shrink;
        clamp->UseEllipsis = true;
        int resized = 0;
        clamp->onResize.Add([&] { ++resized; }).Detach();
        l->SetText("12345678");  // 80 wide
        tw.Step();
        EXPECT_EQ(l->width(), 80);
        EXPECT_EQ(l->overflowMethod(), Gui::Overflow::ResizeFreely);
        EXPECT_EQ(resized, 0);  // raised one frame later
        tw.Step();
        EXPECT_EQ(resized, 1);
        l->SetText("12345678901234");  // 140 wide
        // The first step changes the size and the second raises the event for it.
        tw.Step(2);
        EXPECT_EQ(l->width(), 100);
        if (shrink) {
            EXPECT_EQ(l->overflowMethod(), Gui::Overflow::ShrinkContent);
            // Size 16 would need 14 * 8 = 112 units, which is too wide.
            EXPECT_EQ(l->finalFontSize(), 15);  // advance 7: 98 wide
            EXPECT_EQ(l->processedText(), "12345678901234");
        } else {
            EXPECT_EQ(l->overflowMethod(), Gui::Overflow::ClampContent);
            // Seven characters and three dots make 10 * 10 = 100, exactly the limit.
            EXPECT_EQ(l->processedText(), "1234567...");
        }
        EXPECT_EQ(resized, 2);
        tw.Step(3);  // same text: nothing more
        EXPECT_EQ(resized, 2);
    }
}

TEST_F(LabelToolsTest, DuplicatorAndAnchorsUpdaterFollowTextChanges) {
    auto* main = MakeLabel();
    auto* copy = MakeLabel();
    GameObject* go = GameObject::Create("Dup");
    // Kept inactive until both components have their labels and targets, so that activation finds
    // them set.
    go->SetActive(false);
    auto* dup = go->AddComponent<UILabelDublicator>();
    dup->mainLabel = main;
    dup->listLabelsForDuplicate = {copy};
    auto* anchored = GameObject::Create("Box")->AddComponent<Gui::Widget>();
    // With OnEnable the box does not follow its anchors by itself on later changes, so the new
    // width below comes from the updater.
    anchored->updateAnchors = Gui::AnchorUpdate::OnEnable;
    anchored->SetAnchor(main->transform(), -5, -5, 5, 5);
    auto* updater = go->AddComponent<UILabelAnchorsUpdater>();
    updater->label = main;
    updater->rectsToUpdate = {anchored};
    main->SetOverflowMethod(Gui::Overflow::ResizeFreely);
    go->SetActive(true);
    tw.Step();
    main->SetText("abcdef");  // 60 wide
    EXPECT_EQ(copy->text(), "abcdef");
    // The text is 60 wide and the anchors reach 5 beyond it on each side: 60 + 5 + 5 = 70. No step
    // lies between the text change and this check.
    EXPECT_EQ(anchored->width(), 70);
}

}  // namespace

/*
 * Drives the small debug widgets and the log detail window by calling their buttons' onClick
 * directly, without input or layout. Each test wires a component's members by hand, calls Setup
 * with texts and callbacks, then clicks and checks labels, colours, active objects and callback
 * order. The toggle and the list also mirror their state into an entry owned by the caller. The
 * callbacks capture locals by reference, so those locals have to live as long as the clicks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/DebugToggleComponent.h"
#include "devtools/DebugToggleEntry.h"
#include "devtools/LogFullInfoWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "support/TestWorld.h"

namespace {

using Quillory::DebugToggleComponent;

// A toggle with its parts: label and button share its object, while the background and the check
// mark are children. The members are assigned after the component is added to an active object, so
// they are needed only from Setup on.
struct Toggle {
    Engine::GameObject* go;
    DebugToggleComponent* toggle;
    Gui::Label* label;
    Gui::Sprite* background;
    Gui::Button* button;
    Engine::GameObject* check;
    explicit Toggle(Testing::TestWorld& tw, Engine::GameObject* parent = nullptr) {
        go = tw.world().CreateGameObject("Toggle", parent ? parent->transform() : nullptr);
        label = go->AddComponent<Gui::Label>();
        background = tw.world().CreateGameObject("Bg", go->transform())->AddComponent<Gui::Sprite>();
        button = go->AddComponent<Gui::Button>();
        check = tw.world().CreateGameObject("Check", go->transform());
        toggle = go->AddComponent<DebugToggleComponent>();
        toggle->label = label;
        toggle->backgroundSprite = background;
        // One button serves both as the source of clicks and as the holder of the pressed colour.
        toggle->buttonHandler = button;
        toggle->buttonForColors = button;
        toggle->checkObject = check;
    }
};

TEST(DebugToggleComponent, AClickFlipsTheFlagRunsTheActionOfThePreviousStateAndFollowsTheNewOne) {
    Testing::TestWorld tw;
    Toggle t(tw);
    Quillory::DebugToggleEntry entry;
    std::vector<std::string> ran;
    // Texts, actions and colours are given in the order off, on. The off action belongs to the
    // state being left: the first click finds the flag off, runs "off" and ends with the flag on.
    t.toggle->Setup("StackTrace OFF", "StackTrace ON", [&] { ran.push_back("off"); }, [&] { ran.push_back("on"); }, &entry,
                    {0, 0, 0, 0}, {0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(t.label->text(), "StackTrace OFF");
    EXPECT_FALSE(t.check->activeSelf());
    EXPECT_EQ(t.background->color(), Gui::Color::White());  // (0, 0, 0, 0) keeps the layout's colour
    t.button->onClick();
    EXPECT_EQ(ran, (std::vector<std::string>{"off"}));
    EXPECT_TRUE(entry.isOn);
    EXPECT_EQ(t.label->text(), "StackTrace ON");
    EXPECT_TRUE(t.check->activeSelf());
    EXPECT_EQ(t.background->color(), (Gui::Color{0.5f, 0.5f, 0.5f, 1}));
    // The pressed colour is a darker form of the background: each channel goes from 0.5 to 0.2
    // while alpha stays 1. The tolerance is there because 0.2 has no exact float form.
    for (float v : {t.button->pressed.r, t.button->pressed.g, t.button->pressed.b}) EXPECT_NEAR(v, 0.2f, 1e-6f);
    EXPECT_EQ(t.button->pressed.a, 1.0f);
    t.button->onClick();
    EXPECT_EQ(ran, (std::vector<std::string>{"off", "on"}));
    EXPECT_EQ(t.label->text(), "StackTrace OFF");
    EXPECT_FALSE(t.check->activeSelf());
}

TEST(LogFullInfoWindow, ShowsTheCutTextAndSwitchesTheStackTraceWithItsToggle) {
    Testing::TestWorld tw;
    auto* root = tw.world().CreateGameObject("FullInfo");
    auto* window = root->AddComponent<Quillory::LogFullInfoWindow>();
    auto* info = tw.world().CreateGameObject("Info", root->transform())->AddComponent<Gui::Label>();
    auto* stack = tw.world().CreateGameObject("Stack", root->transform())->AddComponent<Gui::Label>();
    Toggle t(tw, root);
    window->logInfo = info;
    window->stackTrace = stack;
    window->toggleComponent = t.toggle;
    // The text is one character over the limit, so 1000 characters remain and " ..." is added. The
    // window shows the full string, not the "short" one beside it.
    window->Setup({Quillory::ConsoleLogType::Error, "short", std::string(1001, 'x'), "at Main()"});
    EXPECT_EQ(info->text(), std::string(1000, 'x') + " ...");
    EXPECT_EQ(t.label->text(), "StackTrace OFF");
    // Setup leaves the stack object active with its text filled in while the toggle reads OFF.
    // From the first click on, the object follows the toggle's state.
    EXPECT_TRUE(stack->gameObject()->activeSelf());
    EXPECT_EQ(stack->text(), "at Main()");
    t.button->onClick();
    EXPECT_TRUE(window->StackVisible());
    EXPECT_TRUE(stack->gameObject()->activeSelf());
    EXPECT_EQ(t.label->text(), "StackTrace ON");
    t.button->onClick();
    EXPECT_FALSE(stack->gameObject()->activeSelf());
    window->Close();
    EXPECT_FALSE(root->activeSelf());
}

}  // namespace

#include "devtools/DebugButtonListComponent.h"
#include "devtools/DebugDragUI.h"

namespace {

// The callback receives the state after the click, so three clicks from closed report true, false,
// true. The component, the entry and the arrow must agree at the end.
TEST(DebugButtonListComponent, ThreeClicksEndOpenAndReportTrueFalseTrue) {
    Testing::TestWorld tw;
    auto* go = tw.world().CreateGameObject("List");
    auto* arrow = go->AddComponent<Gui::Label>();
    auto* button = go->AddComponent<Gui::Button>();
    auto* list = go->AddComponent<Quillory::DebugButtonListComponent>();
    list->arrowLabel = arrow;
    list->buttonHandler = button;
    Quillory::DebugButtonListEntry entry;
    std::vector<bool> reported;
    list->Setup("Cheats", [&](bool open) { reported.push_back(open); }, &entry, {0, 0, 0, 0});
    EXPECT_EQ(arrow->text(), ">");
    for (int i = 0; i < 3; ++i) button->onClick();
    EXPECT_EQ(reported, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(list->IsOpen());
    EXPECT_TRUE(entry.isOpen);
    EXPECT_EQ(arrow->text(), "<");
}

TEST(DebugDragUI, AHandleDraggedPastThePanelStopsWithItsEdgeOnThePanelsEdge) {
    using Quillory::DebugDragUI;
    // A panel from (-1, -1) to (1, 1) world units around the root: 768 × 768 interface units.
    const auto rect = DebugDragUI::RectFor({-1, -1, 0}, {1, 1, 0}, {0, 0, 0}, 100, 40);
    // The world panel is 2 units wide and 768 interface units across, so 1 world unit is 384. Half
    // the 100 × 40 handle is taken off each side, which lets the handle's centre move within ±334
    // by ±364 and keeps its edges inside the panel.
    EXPECT_EQ(rect.min, glm::vec2(-384 + 50, -384 + 20));
    EXPECT_EQ(rect.max, glm::vec2(384 - 50, 384 - 20));
    struct Case {
        glm::vec3 in, out;
    };
    // Each axis is clamped by itself: x 1000 becomes 334 while y 10 is kept. The depth is dropped,
    // so z 5 becomes 0.
    for (const Case c : {Case{{0, 0, 5}, {0, 0, 0}}, Case{{1000, 10, 0}, {334, 10, 0}}, Case{{-1000, -1000, 0}, {-334, -364, 0}}}) {
        EXPECT_EQ(DebugDragUI::Clamp(c.in, rect), c.out);
    }
    EXPECT_EQ(DebugDragUI::ParsePosition(DebugDragUI::FormatPosition({1.5f, -2, 3})), glm::vec3(1.5f, -2, 3));
    // A position is exactly three numbers joined by '&'. Too few parts, too many or text that is
    // no number give the zero vector, not a partly filled one.
    for (const char* bad : {"", "1&2", "a&b&c", "1&2&3&4"}) EXPECT_EQ(DebugDragUI::ParsePosition(bad), glm::vec3(0.0f)) << bad;
}

}  // namespace

#include "devtools/DebugButtonDoubleComponent.h"

namespace {

// Setup runs the middle callback once, so the label has a value before any click.
TEST(DebugButtonDoubleComponent, EachClickRunsItsActionThenTheMiddleCallbackAsTheSetUpDoesOnce) {
    Testing::TestWorld tw;
    auto* go = tw.world().CreateGameObject("Stepper");
    auto* minus = tw.world().CreateGameObject("Minus", go->transform())->AddComponent<Gui::Button>();
    auto* plus = tw.world().CreateGameObject("Plus", go->transform())->AddComponent<Gui::Button>();
    auto* middle = tw.world().CreateGameObject("Value", go->transform())->AddComponent<Gui::Label>();
    auto* stepper = go->AddComponent<Quillory::DebugButtonDoubleComponent>();
    stepper->buttonHandlerOne = minus;
    stepper->buttonHandlerTwo = plus;
    stepper->labelMiddle = middle;
    int value = 3;
    // Reads the value at the time of the call. The callback must therefore run after the click's
    // action, or the label would lag one click behind.
    auto show = [&](Gui::Label* l) { l->SetText(std::to_string(value)); };
    stepper->Setup("-", "+", [&] { --value; }, [&] { ++value; }, show, {0, 0, 0, 0});
    EXPECT_EQ(middle->text(), "3");
    plus->onClick();
    plus->onClick();
    minus->onClick();
    // 3 + 1 + 1 - 1 = 4.
    EXPECT_EQ(middle->text(), "4");
    // A second set-up drops the first one's handlers.
    stepper->Setup("-", "+", [&] { value -= 10; }, [&] { value += 10; }, show, {0, 0, 0, 0});
    plus->onClick();
    // 4 + 10 = 14. If the first set-up's handler were still attached, the same click would also
    // add 1 and give 15.
    EXPECT_EQ(middle->text(), "14");
}

}  // namespace

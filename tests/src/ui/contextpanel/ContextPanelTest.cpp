/*
 * Tests the pop-up action panel against a small template written to a temporary folder, and the
 * info bubble against components built by hand. SetUp registers the component types, writes the
 * template and sets the data root, in that order ahead of any Panel::Show. Show fills the buttons
 * from the action list and makes the panel the current one. Layout and placement beside the entry
 * follow in later frames, so those checks come after world steps.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/ToolkitComponents.h"
#include "platform/ui/UICamera.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "ui/contextpanel/InfoBubble.h"
#include "ui/contextpanel/PlayerContextActionPanel.h"

using Sources::Scripts::Infrastructure::InfoBubble;
using Panel = Sources::Scripts::Infrastructure::PlayerContextActionPanel;
using Engine::Json;

namespace {

struct ContextPanel : ::testing::Test {
    // Declared before tw and therefore destroyed after it, so the folder object outlives the world
    // that loads from it.
    Testing::TempDir dir{"quil-context-panel"};
    Testing::TestWorld tw;
    Engine::GameObject* root = nullptr;
    Engine::Transform* entry = nullptr;

    void SetUp() override {
        // The names registered here are the ones the template uses in its type fields, so the two
        // must match.
        auto& reg = tw.world().Registry();
        Gui::RegisterToolkitComponents(reg);
        reg.Register<Gui::Button>("UIButton");
        reg.Register<Gui::Table>("UITable");
        reg.Register<Quillory::UI::UIGroupLabel>("UIGroupLabel");
        Panel::Register(reg);
        Json children = Json::array({{{"name", "Body"}, {"components", {{{"type", "UIWidget"}, {"height", 200}}}}},
                                     {{"name", "Table"}, {"components", {{{"type", "UITable"}}}}},
                                     {{"name", "Close"}, {"components", {{{"type", "UIButton"}}}}},
                                     {{"name", "Up"}},
                                     {{"name", "Down"}}});
        Json buttons = Json::array(), labels = Json::array();
        // Each of the five children carries a button and a group label, which is why the same name
        // goes into both reference lists.
        for (int i = 0; i < 5; ++i) {
            const std::string name = "Button" + std::to_string(i);
            children.push_back({{"name", name}, {"components", {{{"type", "UIButton"}}, {{"type", "UIGroupLabel"}}}}});
            buttons.push_back(name);
            labels.push_back(name);
        }
        // The panel refers to its parts by child name, so a renamed child above must be renamed
        // here too.
        Json panel = {{"type", "PlayerContextActionPanel"}, {"buttons", buttons}, {"labels", labels},
                      {"closeButton", "Close"}, {"body", "Body"}, {"table", "Table"},
                      {"rectsPostTableReposition", {"Body"}}, {"UpArrowObj", "Up"}, {"DownArrowObj", "Down"}};
        std::filesystem::create_directories(dir.path() / "Prefabs/Friends");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the data root is set.
        std::ofstream(dir.path() / "Prefabs/Friends/Popup_Panel_universal.json")
            << Json{{"name", "Popup"}, {"components", {panel}}, {"children", children}}.dump();
        tw.world().resources().SetDataRoot(dir.path());
        Engine::GameObject::Create("UICamera")->AddComponent<Gui::UICamera>();
        root = Engine::GameObject::Create("Screen");
        entry = Engine::GameObject::Create("Entry", root->transform())->transform();
    }
    Gui::Button* ButtonOf(Panel* p, int i) { return p->buttons[i].Get(); }
};

TEST_F(ContextPanel, ShowsOneButtonPerActionAndClosesAfterAnAction) {
    int invited = 0;
    auto* p = Panel::Show(root->transform(), entry,
                          {{"Invite", [&] { ++invited; }}, {"Profile", [] {}}, {"Busy", nullptr}}, glm::vec3(30, 0, 0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Panel::Current(), p);
    // Three actions for five buttons: the first three are shown and the two left over are hidden.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ButtonOf(p, i)->gameObject()->activeSelf(), i < 3) << i;
    EXPECT_EQ(p->labels[0]->Text(), "Invite");
    EXPECT_EQ(p->labels[2]->Text(), "Busy");
    EXPECT_TRUE(ButtonOf(p, 0)->isEnabled());
    EXPECT_FALSE(ButtonOf(p, 2)->isEnabled());  // no callback: shown disabled
    // The body stretches from the first shown button to the last, here 0 and 2, so its size
    // follows the number of actions.
    EXPECT_EQ(p->body->topAnchor.target.Get(), ButtonOf(p, 0)->transform());
    EXPECT_EQ(p->body->bottomAnchor.target.Get(), ButtonOf(p, 2)->transform());
    // The panel stays almost invisible until it is laid out, which hides the unplaced first frame.
    EXPECT_FLOAT_EQ(p->body->alpha(), 0.01f);
    tw.Step(2);  // laid out on the frame after the anchors
    EXPECT_FLOAT_EQ(p->body->alpha(), 1.0f);

    ButtonOf(p, 0)->Click();
    EXPECT_EQ(invited, 1);
    // The click runs the action and closes the panel immediately, without a step.
    EXPECT_EQ(Panel::Current(), nullptr);
}

TEST_F(ContextPanel, SecondPanelReplacesTheFirstAndFlipsAroundTheMiddle) {
    auto* first = Panel::Show(root->transform(), entry, {{"A", [] {}}}, glm::vec3(0));
    // A Ref turns false once its object is destroyed, so it can be tested safely where the raw
    // pointer could not.
    Engine::Ref<Engine::GameObject> firstObject = first->gameObject();
    auto* second = Panel::Show(root->transform(), entry, {{"B", [] {}}}, glm::vec3(10, 0, 0));
    tw.Step();
    EXPECT_FALSE(firstObject);
    EXPECT_EQ(Panel::Current(), second);
    tw.Step(2);
    // 60 % of a 720-pixel screen: below the entry with the up arrow.
    entry->SetPosition({0, 0.1f * 720, 0});
    tw.Step();
    EXPECT_TRUE(second->UpArrowObj->activeSelf());
    EXPECT_FALSE(second->DownArrowObj->activeSelf());
    // The x comes from the offset passed to Show, and y lies 100 below the entry: 72 - 100 = -28.
    EXPECT_EQ(second->body->transform()->position(), glm::vec3(10, 72 - 100, 0));
    entry->SetPosition({0, -0.1f * 720, 0});
    tw.Step();
    EXPECT_FALSE(second->UpArrowObj->activeSelf());
    EXPECT_TRUE(second->DownArrowObj->activeSelf());
    // In the lower half the panel flips above the entry, raised by its own height plus 100.
    EXPECT_EQ(second->body->transform()->position(), glm::vec3(10, -72 + second->body->height() + 100, 0));
    second->HideAnimated();  // no scale tween: at once
    EXPECT_EQ(Panel::Current(), nullptr);
}

TEST_F(ContextPanel, InfoBubbleShowsOnlyWhenActive) {
    auto* go = Engine::GameObject::Create("Bubble");
    go->SetActive(false);
    auto* bubble = go->AddComponent<InfoBubble>();
    auto* label = go->AddComponent<Gui::Label>();
    auto* alpha = go->AddComponent<Tweening::TweenAlpha>();
    alpha->from = 0.0f;
    alpha->to = 1.0f;
    // A null entry in the list has to be tolerated.
    bubble->labels = {label, nullptr};
    bubble->tweenAlpha = alpha;
    // A call on the inactive bubble is dropped: the label stays unchanged and the text does not
    // appear later on activation.
    bubble->Show("Copied");
    EXPECT_EQ(label->text(), "");
    go->SetActive(true);
    EXPECT_FALSE(alpha->enabled());  // hidden on activation: at the end
    bubble->Show("Copied");
    EXPECT_EQ(label->text(), "Copied");
    EXPECT_TRUE(alpha->enabled());
    // Show restarts the fade from its beginning rather than from the end position that activation
    // left.
    EXPECT_FLOAT_EQ(alpha->tweenFactor(), 0.0f);
}

}  // namespace

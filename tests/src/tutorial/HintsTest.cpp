#include <string>

#include "TutorialFixture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "platform/ui/Label.h"
#include "platform/ui/ToolkitComponents.h"
#include "tutorial/BaseHint.h"
#include "tutorial/CompoundTagBehaviour.h"
#include "tutorial/HintsController.h"
#include "tutorial/ShowHintStepAction.h"
#include "ui/WindowDialog.h"
#include "ui/WindowsManager.h"

namespace {

using Quillory::BaseHint;
using Quillory::HintsController;

// A hint layer of the world, a tagged element and two windows, on the manual clock.
class HintsTest : public TutorialFixture {
public:
    void SetUp() override {
        TutorialFixture::SetUp();
        Gui::RegisterToolkitComponents(tw.world().Registry());
        Quillory::TutorialModule::RegisterTypes(tw.world().Registry());
        Quillory::UI::WindowsManager::Init();
        auto* go = tw.world().CreateGameObject("HintsUI");
        layer = go->AddComponent<HintsController>();
        tw.world().Statics<HintsController>().instance = layer;
    }
    Quillory::UI::WindowDialog* Window(const std::string& name, const std::string& tag) {
        auto* go = tw.world().CreateGameObject(name);
        go->SetActive(false);
        auto* w = go->AddComponent<Quillory::UI::WindowDialog>();
        w->windowTag = tag;
        go->SetActive(true);
        return w;
    }
    Engine::GameObject* Target(const std::string& tag) {
        auto* go = tw.world().CreateGameObject("Target");
        go->SetActive(false);
        auto* c = go->AddComponent<Quillory::CompoundTagBehaviour>();
        c->_tags = {tag};
        c->uniqueTags = true;
        go->SetActive(true);
        return go;
    }
    BaseHint* Only() {
        const auto hints = layer->Hints();
        return hints.size() == 1 ? hints[0] : nullptr;
    }
    HintsController* layer = nullptr;
};

}  // namespace

// The hint exists while its element is active, its window open and its condition true, and is
// shown exactly while its window is on top.
TEST_F(HintsTest, AHintFollowsItsTargetWindowAndCondition) {
    auto* main = Window("Main", "LobbyMainSlide");
    auto* target = Target("BattleButton");
    target->transform()->SetPosition({30, 40, 0});
    bool condition = true;
    Quillory::ShowHintStepAction action("GoBattle", "BattleButton", "LobbyMainSlide", "key_0021", [&] { return condition; });
    action.Start();
    ASSERT_NE(Only(), nullptr) << "created at the start";
    EXPECT_TRUE(Only()->IsShown());
    EXPECT_EQ(Only()->transform()->position(), glm::vec3(30, 40, 0));
    ASSERT_NE(Only()->hintLabel.Get(), nullptr);
    EXPECT_EQ(Only()->hintLabel->text(), Localisation::Localization::Get("key_0021"));

    // Covered by another window: exists, hidden; shown again when the cover closes.
    auto* cover = Window("Cover", "Other");
    ASSERT_NE(Only(), nullptr);
    EXPECT_FALSE(Only()->IsShown());
    cover->gameObject()->SetActive(false);
    EXPECT_TRUE(Only()->IsShown());

    // The target moves: the hint follows within the frame.
    target->transform()->SetPosition({50, 10, 0});
    tw.Step();
    EXPECT_EQ(Only()->transform()->position(), glm::vec3(50, 10, 0));

    // The condition turns false, then true: removed within a frame, then a new hint.
    condition = false;
    tw.Step(2);
    EXPECT_EQ(Only(), nullptr);
    condition = true;
    tw.Step(2);
    ASSERT_NE(Only(), nullptr);

    // The target is deactivated and comes back.
    target->SetActive(false);
    EXPECT_EQ(Only(), nullptr);
    target->SetActive(true);
    EXPECT_NE(Only(), nullptr);

    // Its window closes; the step stops.
    main->gameObject()->SetActive(false);
    EXPECT_EQ(Only(), nullptr);
    main->gameObject()->SetActive(true);
    EXPECT_NE(Only(), nullptr);
    action.Stop();
    EXPECT_EQ(Only(), nullptr);
    tw.Step(2);
    EXPECT_EQ(Only(), nullptr) << "no routine left to bring it back";
}

// A hint made while its window is covered starts hidden; a missing template makes none and logs.
TEST_F(HintsTest, AHintUnderAnotherWindowStartsHiddenAndAMissingTemplateMakesNone) {
    auto* main = Window("Main", "LobbyMainSlide");
    Window("Cover", "Other");
    auto* target = Target("TrophyRoadButton");
    auto* hint = layer->ShowPrefabHint("TrophyRoad", target->transform(), main, std::nullopt);
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->IsShown());
    EXPECT_EQ(layer->ShowPrefabHint("NoSuchHint", target->transform(), main, std::nullopt), nullptr);
    EXPECT_TRUE(tw.HasLineContaining("Can't load PrefabHint! Check it exists in Tutorials/Hints/PrefabHints/"));
    EXPECT_EQ(layer->Hints().size(), 1u);
    layer->RemoveHint(hint);
    EXPECT_TRUE(layer->Hints().empty());
}

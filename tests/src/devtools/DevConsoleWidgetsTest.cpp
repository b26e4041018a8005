/*
 * Checks the developer console's parts in a bare test world: the fire button, the indicator marks,
 * numbered labels, the test enemy and the log console itself. Much of it is about object lifetime,
 * that is, which objects hide themselves on start, which register themselves somewhere, and what
 * must be undone when they are disabled or destroyed. Types have to be registered, and services
 * wired, before the objects that depend on them are created.
 */
#include <gtest/gtest.h>

#include "core/scene/SceneLoader.h"
#include "devtools/DebugLogWindow.h"
#include "devtools/DevConsoleButton.h"
#include "devtools/DevConsoleParamLabel.h"
#include "devtools/DevFireButton.h"
#include "devtools/DevPauseIndicator.h"
#include "devtools/DevtoolsModule.h"
#include "devtools/LogWindow.h"
#include "devtools/TestEnemy.h"
#include "matchbase/IDeveloperFire.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Services.h"
#include "platform/ui/Label.h"
#include "platform/ui/ToolkitComponents.h"
#include "support/TestWorld.h"

namespace {

using Quillory::DevFireButton;

// Asks through the service the match uses, not through the button, so the wiring done by
// DevtoolsModule::Wire is tested as well. Wire must have run on this world first.
bool MatchSeesFire(Engine::World& world) { return Engine::Services::Of(world).Get<Quillory::Match::IDeveloperFire>().IsDevShooting(); }

TEST(DevFireButton, HidesItselfFiresOnlyWhileHeldAndStopsWhenHiddenWithoutARelease) {
    Testing::TestWorld tw;
    Quillory::DevtoolsModule::Wire(tw.world());
    auto* go = tw.world().CreateGameObject("DevFire");
    auto* button = go->AddComponent<DevFireButton>();
    EXPECT_EQ(DevFireButton::Instance(), button);
    // Adding the component both publishes the instance and hides the object, so the test has to
    // switch it on before pressing.
    EXPECT_FALSE(go->activeSelf());
    go->SetActive(true);
    button->OnPress(true);
    EXPECT_TRUE(MatchSeesFire(tw.world()));
    button->OnPress(false);
    EXPECT_FALSE(MatchSeesFire(tw.world()));
    button->OnPress(true);
    // The object is hidden while still held, so no release will arrive. The button has to end the
    // fire itself, or the match would go on seeing it.
    go->SetActive(false);
    EXPECT_FALSE(MatchSeesFire(tw.world()));
    tw.world().DestroyImmediate(go);
    EXPECT_EQ(DevFireButton::Instance(), nullptr);
}

TEST(DevConsoleWidgets, TheMarksAndTheConsoleButtonHideAndALabelIsNumberedOnlyWhenItHasOne) {
    Testing::TestWorld tw;
    auto* root = tw.world().CreateGameObject("Console");
    auto* serverTime = tw.world().CreateGameObject("ServerTime", root->transform());
    auto* pause = tw.world().CreateGameObject("Pause", root->transform());
    // Kept inactive while the indicator's two objects are assigned, because it hides them when it
    // first becomes active.
    root->SetActive(false);
    auto* indicator = root->AddComponent<Quillory::DevConsole::DevPauseIndicator>();
    indicator->_serverTimeObject = serverTime;
    indicator->_pauseObject = pause;
    auto* consoleButton = tw.world().CreateGameObject("ConsoleButton", root->transform());
    consoleButton->AddComponent<Quillory::DevConsoleButton>();
    root->SetActive(true);
    EXPECT_FALSE(serverTime->activeSelf());
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_FALSE(consoleButton->activeSelf()) << "shown only when the build logs verbosely";

    auto* own = tw.world().CreateGameObject("Own");
    own->AddComponent<Gui::Label>()->SetText("Speed");
    own->AddComponent<Quillory::DevConsoleParamLabel>()->Number(3);
    EXPECT_EQ(own->GetComponent<Gui::Label>()->text(), "3. Speed");
    auto* bare = tw.world().CreateGameObject("Bare")->AddComponent<Quillory::DevConsoleParamLabel>();
    bare->Number(1);  // no label anywhere: nothing to number
    EXPECT_EQ(bare->label.Get(), nullptr);
}

TEST(TestEnemy, IsATargetThatShowsItsMarkNeverDiesAndLeavesTheTargetsWhenDestroyed) {
    Testing::TestWorld tw;
    // The template names its components by type, so both sets of types must be known before it is
    // instantiated.
    Gui::RegisterToolkitComponents(tw.world().Registry());
    Quillory::DevtoolsModule::RegisterTypes(tw.world().Registry());
    // The target list has to exist before the enemy is created, since the enemy enters itself into
    // it.
    tw.world().CreateGameObject("Targets")->AddComponent<Quillory::Match::InGameTargets>();
    auto t = tw.world().resources().LoadTemplate(Quillory::TestEnemy::kTemplatePath);
    ASSERT_NE(t, nullptr);
    auto* go = tw.world().resources().Instantiate(*t);
    auto* enemy = go->GetComponent<Quillory::TestEnemy>();
    ASSERT_NE(enemy, nullptr);
    auto* mark = enemy->targetMarkObj.Get();
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->activeSelf());
    auto* targets = Quillory::Match::InGameTargets::Instance();
    ASSERT_EQ(targets->DamageablesList().size(), 1u);
    EXPECT_EQ(targets->DamageablesList()[0], enemy);
    enemy->EnableTargetMark(true);
    EXPECT_TRUE(mark->activeSelf());
    // A huge hit with no source given: the enemy must take null pointers here and stay alive and
    // damageable.
    enemy->ApplyDamage(1e6f, nullptr, nullptr);
    EXPECT_FALSE(enemy->IsKilled());
    EXPECT_TRUE(enemy->IsCanBeDamaged(nullptr));
    EXPECT_EQ(enemy->DamagableId(), "TestEnemy");
    EXPECT_EQ(enemy->Damageable(), enemy);
    tw.world().DestroyImmediate(go);
    // The list has to let go of the enemy together with its object, or it would keep naming a
    // destroyed target.
    EXPECT_TRUE(targets->DamageablesList().empty());
}

// The console as the game makes it: a persistent "Console" object, the panel under the scene
// loader's first child.
TEST(LogWindow, TheConsoleObjectPersistsAndSwitchingItOffDestroysThePanelAndStopsTheCapture) {
    Testing::TestWorld tw;
    Gui::RegisterToolkitComponents(tw.world().Registry());
    Quillory::DevtoolsModule::RegisterTypes(tw.world().Registry());
    auto* loader = tw.world().CreateGameObject("SceneLoader");
    tw.world().CreateGameObject("UI", loader->transform());
    loader->AddComponent<Core::SceneLoader>();

    Quillory::LogWindow::SetEnabled(true);
    auto* console = Quillory::LogWindow::Instance();
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->gameObject()->name(), "Console");
    EXPECT_EQ(console->gameObject()->sceneHandle(), Engine::World::kDontDestroyOnLoadScene);
    // A second request must return the same console, not create another.
    EXPECT_EQ(Quillory::LogWindow::Instance(), console);
    auto* panel = Quillory::LogWindow::Get();
    ASSERT_NE(panel, nullptr);
    Engine::Debug::Log("kept");
    EXPECT_EQ(panel->Entries().back().fullString, "kept");

    // A disabled console captures nothing until it is enabled again.
    console->Engine::Behaviour::SetEnabled(false);
    Engine::Debug::Log("while disabled");
    EXPECT_EQ(panel->Entries().back().fullString, "kept");
    // The qualified name is needed because LogWindow's own static SetEnabled hides the one
    // inherited from Behaviour. The static one switches the whole console, while this one only
    // enables or disables the component and leaves the panel in place.
    console->Engine::Behaviour::SetEnabled(true);
    Engine::Debug::Log("again");
    EXPECT_EQ(panel->Entries().back().fullString, "again");

    // A Ref reads as null once its object is destroyed, which the raw panel pointer could not
    // tell.
    Engine::Ref<Quillory::DebugLogWindow> gone = panel;
    Quillory::LogWindow::SetEnabled(false);
    EXPECT_FALSE(Quillory::LogWindow::Enabled());
    Engine::Debug::Log("after");
    // One step passes before the check, so the destruction does not have to happen inside
    // SetEnabled.
    tw.Step();
    EXPECT_EQ(gone.Get(), nullptr) << "the panel object does not exist while the console is off";
    Quillory::LogWindow::SetEnabled(true);
    ASSERT_NE(Quillory::LogWindow::Get(), nullptr);
    // The new panel starts from nothing: the lines of the destroyed panel are not carried over,
    // and "after" was not kept aside for it.
    EXPECT_TRUE(Quillory::LogWindow::Get()->Entries().empty()) << "nothing was captured while off";
}

}  // namespace

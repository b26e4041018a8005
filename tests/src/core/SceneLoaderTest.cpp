/*
 * Drives SceneLoader frame by frame in a test world whose data folder holds four empty scenes. The
 * fixture puts a loader with a hidden loading UI into that world and hands the loader two fakes
 * through static hooks, one for the match state and one for the chosen game mode. Tests start a
 * load, step the world until a condition holds or a frame limit runs out, and compare the active
 * scene, the cover's alpha, the loading screen and the callbacks. The last test loads nothing and
 * checks the texts that ShowLoadingScreen fills in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/scene/SceneLoader.h"
#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/localisation/Localization.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using Core::SceneLoader;

namespace {

// Both flags start false, so a test that leaves them alone shows the loader no match at all.
struct FakeMatch : Core::IMatchControllerProbe {
    bool exists = false;
    bool stateSet = false;
    bool Exists() override { return exists; }
    bool MatchStateSet() override { return stateSet; }
};

struct FakeSelections : Core::IGameModeSelections {
    // Empty until a test or SetCommonSelection fills it; both write the same field, so whatever
    // was set last is what CurrentSelection returns.
    std::optional<Core::GameModeSelectionView> current;
    std::optional<Core::GameModeSelectionView> CurrentSelection() override { return current; }
    void SetCommonSelection(const Core::GameModeSelectionView& s) override { current = s; }
};

class SceneLoaderTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the directory and the world can be
    // used here. The scene files are written before any load asks for them.
    SceneLoaderTest() {
        for (const char* s : {"AuthorizationScene", "Lobby", "Arena", "Other"}) {
            dir_.Write("scenes/" + std::string(s) + ".json", R"({"objects":[]})");
        }
        tw_.world().resources().SetDataRoot(dir_.path());
        auto* go = Engine::GameObject::Create("Loader");
        go->AddComponent<Core::CoroutineRunner>();
        auto* ui = Engine::GameObject::Create("LoadingUI", go->transform());
        // The loading UI starts inactive, so each test begins with the loading screen hidden.
        ui->SetActive(false);
        loader_ = go->AddComponent<SceneLoader>();
        loader_->loadingUI = ui;
        // The hooks are static and take the addresses of this fixture's members. gtest builds a
        // new fixture for each test, so they have to be pointed at the new fakes every time.
        SceneLoader::Hooks().matchController = &match_;
        SceneLoader::Hooks().selections = &selections_;
    }
    std::string Active() { return tw_.world().Scenes().GetActiveScene().name; }

    // Members are destroyed in reverse order, so the world goes before the fakes and the directory
    // that it was given. loader_ is a plain pointer to a component on an object in that world.
    Testing::TempDir dir_;
    FakeMatch match_;
    FakeSelections selections_;
    Testing::TestWorld tw_;
    SceneLoader* loader_;
};

}  // namespace

TEST_F(SceneLoaderTest, AuthorizationSceneLoadsWithoutFadingIn) {
    int calls = 0;
    loader_->LoadAuthorizationScene([&] { ++calls; });
    loader_->LoadAuthorizationScene([&] { calls += 100; });  // dropped, callback too
    EXPECT_TRUE(loader_->IsLoadingScreenShown());
    // The cover is opaque right after the call, before any frame has run.
    EXPECT_FLOAT_EQ(loader_->CoverAlpha(), 1.0f);
    tw_.Step();
    EXPECT_EQ(Active(), "AuthorizationScene");  // no fade before the load
    // The first callback has run by the time the scene is active. Had the second one been kept as
    // well, the count would be 101.
    EXPECT_EQ(calls, 1);
    // Idle and hidden are awaited together, because the screen still has to fade out after the
    // scene is active.
    ASSERT_TRUE(tw_.StepUntil([&] { return loader_->IsIdle() && !loader_->IsLoadingScreenShown(); }, 60));
    EXPECT_FLOAT_EQ(loader_->CoverAlpha(), 0.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneLoaderTest, OtherScenesFadeInFirstWhileTheScreenIsHidden) {
    loader_->LoadScene("Other", 0);
    EXPECT_FALSE(loader_->IsIdle());
    // Three frames are too few to finish the fade, so the old scene must still be active.
    tw_.Step(3);
    EXPECT_NE(Active(), "Other");
    EXPECT_TRUE(loader_->IsFading());
    ASSERT_TRUE(tw_.StepUntil([&] { return Active() == "Other"; }, 60));
    // The cover has to be fully opaque in the frame where the scene changes, or the player would
    // see the switch.
    EXPECT_FLOAT_EQ(loader_->CoverAlpha(), 1.0f);
    ASSERT_TRUE(tw_.StepUntil([&] { return loader_->IsIdle() && !loader_->IsLoadingScreenShown(); }, 60));
}

TEST_F(SceneLoaderTest, ForceLoadTakesOverAndQueuedLobbyWaits) {
    bool otherCallback = false;
    int lobbyEvents = 0;
    SceneLoader::AddLobbyLoadingHandler([&] { ++lobbyEvents; });
    loader_->LoadScene("Other", 0, [&] { otherCallback = true; });
    // Two frames leave "Other" in the middle of its fade, so the forced load interrupts a load
    // that has not switched scenes yet.
    tw_.Step(2);
    loader_->ForceLoadScene("Arena");
    loader_->LoadLobbyQueued();
    // Queueing alone raises no lobby event; it comes with the lobby's own load.
    EXPECT_EQ(lobbyEvents, 0);
    ASSERT_TRUE(tw_.StepUntil([&] { return Active() == "Arena"; }, 60));
    EXPECT_FALSE(otherCallback);  // that scene never loaded
    EXPECT_EQ(lobbyEvents, 0);    // the queued lobby waits for the running load to end
    // The limit is twice the usual 60 frames, since the rest of the Arena load has to finish
    // before the lobby's load can run.
    ASSERT_TRUE(tw_.StepUntil([&] { return Active() == "Lobby"; }, 120));
    EXPECT_EQ(lobbyEvents, 1);
}

TEST_F(SceneLoaderTest, MatchLoadWaitsForTheMatchState) {
    selections_.current = Core::GameModeSelectionView{4, "Arena", 1, "Battle", "Desc", nullptr};
    int matchEvents = 0;
    SceneLoader::AddMatchLoadingHandler([&] { ++matchEvents; });
    match_.exists = true;
    loader_->LoadMatchScene(false);
    // The handler has run inside LoadMatchScene itself, as no frame has been stepped yet.
    EXPECT_EQ(matchEvents, 1);
    ASSERT_TRUE(tw_.StepUntil([&] { return Active() == "Arena"; }, 60));
    // The scene is active but the match exists without its state, so even 30 more frames must
    // leave the loader busy and the screen up. Only setting stateSet below lets the load finish.
    tw_.Step(30);
    EXPECT_FALSE(loader_->IsIdle());
    EXPECT_TRUE(loader_->IsLoadingScreenShown());
    match_.stateSet = true;
    ASSERT_TRUE(tw_.StepUntil([&] { return loader_->IsIdle() && !loader_->IsLoadingScreenShown(); }, 60));
}

TEST_F(SceneLoaderTest, MapNamePanelDescribesTeamSizes) {
    using Localisation::Localization;
    // The texts are set for the language in use, so the expected strings do not depend on real
    // translations.
    const std::string lang = Localization::Language();
    Localization::Set(lang, "key_0070", "MODE");
    Localization::Set(lang, "key_0657", "Survive");
    Localization::Set(lang, "key_0655", "Solo");
    Localization::Set(lang, "key_0656", "Duo");
    auto* panel = Engine::GameObject::Create("Panel", loader_->loadingUI->transform());
    auto* content = Engine::GameObject::Create("Content", panel->transform());
    auto label = [&](const char* name) { return Engine::GameObject::Create(name, content->transform())->AddComponent<Gui::Label>(); };
    auto* c = panel->AddComponent<Core::LoadingContainer>();
    // The labels hang below this content object rather than directly on the panel that carries the
    // container.
    c->mainObject = content;
    c->mapNameLabel = label("Map");
    c->gameModeLabel = label("Mode");
    c->descriptionLabel = label("Desc");
    loader_->loadingMapNameContainer = c;
    loader_->loadingMapName = label("Title");

    struct Case {
        int32_t teamSize;
        std::string description;
    };
    // Team sizes 1 and 2 add a second line to the description, so 1 gives "Survive", a line break
    // and "Solo". Size 3 has no such line and leaves "Survive" alone.
    for (const auto& k : std::vector<Case>{{1, "Survive\nSolo"}, {2, "Survive\nDuo"}, {3, "Survive"}}) {
        selections_.current = Core::GameModeSelectionView{4, "Arena", k.teamSize, "Battle Royale", "Forest", nullptr};
        loader_->ShowLoadingScreen(false);
        EXPECT_TRUE(c->IsShown());
        EXPECT_EQ(c->descriptionLabel->text(), k.description) << k.teamSize;
        EXPECT_EQ(c->gameModeLabel->text(), "MODE");
        // The selection's description goes to the map label, while its title goes to the loader's
        // own map name label.
        EXPECT_EQ(c->mapNameLabel->text(), "Forest");
        EXPECT_EQ(loader_->loadingMapName->text(), "Battle Royale");
    }
    selections_.current->title = "";  // no title: no panel
    loader_->ShowLoadingScreen(false);
    EXPECT_FALSE(c->IsShown());
    EXPECT_EQ(loader_->loadingMapName->text(), "");
}

/*
 * Plays one offline training match from the lobby to its reward window and checks the
 * battle-royale display on the way. A ClientWorld drives the program: scene changes are awaited
 * against a time in seconds, and moments inside the match by stepping until a condition holds or a
 * step limit is reached. The stages depend on one another, so pointers and waits that later lines
 * need use ASSERT, while plain values use EXPECT and let the run go on. Once found, the display is
 * kept in one pointer for the whole match, so it has to live until the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/scene/SceneLoader.h"
#include "lobby/LobbyController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/hud/BattleRoyaleRoundStartUI.h"
#include "modes/hud/BattleRoyaleWatchModeUiController.h"
#include "modes/hud/BattleRoyaleUI.h"
#include "modes/hud/InGameUI.h"
#include "modes/hud/SpawnSideSelector.h"
#include "modes/hud/WatchModeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/localisation/Localization.h"
#include "support/ClientWorld.h"
#include "support/Finger.h"

namespace {

using Quillory::Hud::BattleRoyaleUI;
using Quillory::Modes::BattleRoyaleGameModeController;


// Looks the display up afresh on each call, through the mode and its interface object, and gives
// null while a link is absent. That makes it usable as a polling condition while the match is
// still being built.
BattleRoyaleUI* Hud() {
    auto* mode = BattleRoyaleGameModeController::BrInstance();
    auto* ui = mode ? mode->Ui() : nullptr;
    return ui ? ui->GetComponent<BattleRoyaleUI>() : nullptr;
}

// The training match as the program plays it: the interface root comes with the match, the mode's
// display is built under it, the round-start screen presents and hands over, and after the result
// the winners banner shows before the reward window opens under the interface root.
TEST(BattleRoyaleHudRoad, TheTrainingMatchShowsItsRoundStartThenTheWinnersAndTheRewardWindow) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby", std::chrono::seconds(30)));
    // Filled by the polling lambda below and tapped after the wait, so it holds the button found
    // on the last poll.
    Engine::GameObject* entry = nullptr;
    ASSERT_TRUE(client.Until([&] {
        auto* lobby = Quillory::Lobby::LobbyController::Instance();
        // The button is searched for only once the lobby has started, and one that is inactive in
        // the hierarchy counts as not found.
        auto* t = lobby && lobby->IsStarted() ? Testing::Finger::FindByName(lobby->transform(), "TrainingButton") : nullptr;
        entry = t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
        auto* loader = Core::SceneLoader::Instance();
        // A visible button is not enough: the scene loader must also be idle with its fade over,
        // so the tap comes after the lobby has settled.
        return entry != nullptr && loader && loader->IsIdle() && !loader->IsFading();
    }));
    ASSERT_TRUE(Testing::Finger::Tap(entry));
    ASSERT_TRUE(client.UntilScene("Tutorial_battle", std::chrono::seconds(30)));

    ASSERT_TRUE(client.test().StepUntil([] { return Hud() != nullptr; }, 600)) << "GameModesResources/BattleRoyaleUI";
    auto* root = Quillory::Hud::InGameUI::Instance();
    ASSERT_NE(root, nullptr) << "the match creates \"InGameUI\"";
    EXPECT_NE(root->uiCamera.Get(), nullptr);
    BattleRoyaleUI* hud = Hud();
    EXPECT_TRUE(hud->transform()->IsChildOf(root->parentForGameModeUI.Get())) << "the display sits under the mode parent";
    ASSERT_NE(hud->roundStartUI.Get(), nullptr);
    ASSERT_NE(hud->_battleRoyaleSpectatorUiController.Get(), nullptr);
    EXPECT_NE(Quillory::Hud::SpectatorController::Instance(), nullptr) << "the scene's spectator controller";
    EXPECT_NE(Quillory::Hud::SpecificSpawnSelector::Instance(), nullptr) << "the scene's spawn-zone screen";

    // The round start: mode title and rule line, the map presentation finishing, the counters back.
    auto* screen = hud->roundStartUI.Get();
    // The finish count also satisfies the wait, so a screen that has already been shown and closed
    // by the first check is still accepted.
    ASSERT_TRUE(client.test().StepUntil([&] { return screen->IsShown() || screen->FinishCount() > 0; }, 60 * 30));
    EXPECT_EQ(screen->gameModeRules->text(), "Да победит сильнейший!");
    EXPECT_EQ(screen->gameModeNameLabel->text(), "Training");
    EXPECT_EQ(screen->cameraFov, 50.0f) << "training keeps the base camera values";
    // The count is compared for equality, so a screen that finished twice before the map did would
    // run into the step limit and fail here.
    ASSERT_TRUE(client.test().StepUntil([&] { return screen->IsMapFinished() && screen->FinishCount() == 1; }, 60 * 30));
    EXPECT_TRUE(hud->commonInfoContainer->activeSelf());
    EXPECT_FALSE(screen->mapPresentationContainer->activeSelf());
    auto* mode = BattleRoyaleGameModeController::BrInstance();
    ASSERT_TRUE(client.test().StepUntil([&] { return mode->IsMatchRunning(); }, 60 * 30)) << "the round starts";
    EXPECT_FALSE(hud->prepareToStartLabel->activeSelf()) << "the round's start hides the prepare label";
    // The label and the mode's count are read with no step in between, so a death during the match
    // cannot come between the two readings.
    EXPECT_EQ(hud->playersAliveCountLabel->text(), std::to_string(mode->AlivePlayersCount()));

    // The end: the banner, three seconds, then the reward window (training pays nothing: place 1).
    std::optional<double> bannerAt, windowAt;
    // Each time is stamped once, at the first sighting. The banner is looked at before the window,
    // so if both appeared in one step they would get the same time and fail the gap check below.
    ASSERT_TRUE(client.test().StepUntil([&] {
        if (!bannerAt && hud->WinnersBannerText()) bannerAt = Engine::Time::time();
        if (!windowAt && hud->RewardWindowOpened()) windowAt = Engine::Time::time();
        return windowAt.has_value();
    }, 60 * 240));
    // The wait ends on the window alone, so the banner needs its own check before its time and
    // text are dereferenced.
    ASSERT_TRUE(bannerAt.has_value()) << "a training match has a winning team";
    EXPECT_TRUE(hud->matchEndLabel->gameObject()->activeSelf());
    EXPECT_EQ(hud->matchEndLabel->text(), *hud->WinnersBannerText());
    // The local player alone won: the banner names it (the demo player may have no nickname yet).
    auto* local = Quillory::Match::GameController::Instance()->LocalPlayer();
    ASSERT_NE(local, nullptr);
    // The expected text uses the same localisation lookup, so it follows the active language. With
    // an empty nickname it begins with the space.
    EXPECT_EQ(*hud->WinnersBannerText(), local->Nickname() + " " + Localisation::Localization::Get("key_0462"));
    // The 0.05 s allows for times being seen only at step boundaries: with a three-second banner,
    // a gap of 2.96 passes and 2.90 fails.
    EXPECT_GE(*windowAt - *bannerAt, BattleRoyaleUI::kBannerSeconds - 0.05);
    EXPECT_EQ(hud->RewardWindowOpened()->place, 1);
    EXPECT_EQ(client.ActiveScene(), "Tutorial_battle") << "no error sent the client back to the lobby";
}

}  // namespace

/*
 * Plays an offline training match to its result and checks the interface parts around it: map,
 * kill feed, ability buttons and shield bar. What exists only for a while, such as the map before
 * the round, is sampled on each step into local variables. The MatchFinished signal ends the
 * sampling, and the remaining objects are examined after it. Checks for templates and map data
 * work on the collected log lines, looking for text that must not be there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "abilities/OneAbillityBRInGameAbilitiesUI.h"
#include "abilities/PlayerAbilitiesController.h"
#include "core/scene/SceneLoader.h"
#include "lobby/LobbyController.h"
#include "match/interface/BonusTimersController.h"
#include "match/interface/InGameKillNotificationsController.h"
#include "match/interface/NotificationManager.h"
#include "match/interface/ShieldBarUI.h"
#include "match/interface/UIMap.h"
#include "match/interface/UIPointersController.h"
#include "match/scene/GameController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "modes/BaseGameModeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/ClientWorld.h"
#include "support/Finger.h"

namespace {

// The training match, entered from the lobby as a finger would, builds the battle-royale
// interface from the shipped templates: the round-start map is presented and finishes before the
// round starts, the ability buttons take the local player's abilities, and the kill feed shows the
// match's deaths up to its result.
TEST(BattleRoyaleInterfaceRoad, TheTrainingMatchPresentsTheMapAndFeedsItsDeaths) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby", std::chrono::seconds(30)));
    Engine::GameObject* entry = nullptr;
    // Each poll sets the entry again, so a button that gets hidden turns it back to null and the
    // wait goes on. The loader's idle and fade checks keep the tap until the lobby is settled.
    ASSERT_TRUE(client.Until([&] {
        auto* lobby = Quillory::Lobby::LobbyController::Instance();
        auto* t = lobby && lobby->IsStarted() ? Testing::Finger::FindByName(lobby->transform(), "TrainingButton") : nullptr;
        entry = t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
        auto* loader = Core::SceneLoader::Instance();
        return entry != nullptr && loader && loader->IsIdle() && !loader->IsFading();
    }));
    ASSERT_TRUE(Testing::Finger::Tap(entry));
    ASSERT_TRUE(client.UntilScene("Tutorial_battle", std::chrono::seconds(30)));

    using Quillory::Modes::BaseGameModeController;
    std::optional<Quillory::Match::MatchResult> result;
    // The handler writes into a local variable by reference, so the connection must not outlast
    // this test body.
    auto token = BaseGameModeController::S().MatchFinished.Add([&](Quillory::Match::MatchResult r) { result = r; });
    bool mapShownBeforeRound = false, mapFinishedBeforeRound = false;
    int32_t kills = 0;
    // EXPECT rather than ASSERT: on a timeout the body goes on, so the handler is still
    // disconnected below.
    EXPECT_TRUE(client.test().StepUntil([&] {
        const auto* map = Quillory::UI::UIMap::Instance();
        const auto* mode = BaseGameModeController::Instance();
        const bool running = mode && mode->IsMatchRunning();
        // The finished flag is overwritten on each sample, not latched, so it keeps the last state
        // seen with a map and no running round. Samples of false, false, true leave true; a round
        // that started over an unfinished map would leave false.
        if (map && !running) {
            mapShownBeforeRound = true;
            mapFinishedBeforeRound = map->IsFinished();
        }
        // This is the feed's own running count, so it is assigned and not added up. If the feed is
        // gone on a later step, the last value read stays.
        if (const auto* feed = Quillory::Match::InGameKillNotificationsController::Instance()) kills = feed->ShownCount();
        return result.has_value();
    }, 60 * 180));
    token.Disconnect();
    EXPECT_TRUE(mapShownBeforeRound) << "the round-start map of \"GameModesResources/BattleRoyaleUI\"";
    EXPECT_TRUE(mapFinishedBeforeRound) << "the training round starts only after the map has finished";
    // The check passes when no line holds this phrase, so the phrase has to stay in step with the
    // message it looks for.
    EXPECT_FALSE(client.test().HasLineContaining("the map presentation ends at once")) << "the shipped map data is used";

    // The training match charges its ability: its interface is the one charged button.
    const auto* abilities = Quillory::AbilitySystem::UI::OneAbillityBRInGameAbilitiesUI::Instance();
    ASSERT_NE(abilities, nullptr);
    // The buttons are bound to the local player's controller and carry its equipped abilities (the
    // demo's new player may bring none).
    const auto* local = Quillory::Match::GameController::Instance()->LocalPlayer();
    ASSERT_NE(local, nullptr);
    const auto* controller = local->GetComponent<Quillory::Abilities::PlayerAbilitiesController>();
    // Two null pointers would compare equal here; the assertion on the next line rules that case
    // out.
    EXPECT_EQ(abilities->BoundController(), controller);
    ASSERT_NE(controller, nullptr);
    // Abilities beyond the number of buttons get none, and buttons without an ability have no
    // entry. With one button, no equipped ability gives 0 entries, one gives 1 and three still
    // give 1.
    EXPECT_EQ(abilities->ButtonsById().size(),
              std::min(controller->EquippedAbilityIds().size(), abilities->skillButtons.size()));
    EXPECT_EQ(abilities->skillButtons.size(), 1u);
    EXPECT_GT(kills, 0) << "the training match's deaths reach the kill feed";
    EXPECT_NE(Quillory::Match::NotificationManager::Instance(), nullptr);
    EXPECT_NE(Quillory::Match::UIPointersController::Instance(), nullptr);
    EXPECT_NE(Quillory::Match::BonusTimersController::Instance(), nullptr);
    // The bar is found by type in the current world, since no instance accessor is used for it
    // here as for the controllers above.
    auto* shield = Engine::World::Current().FindObjectOfType<Quillory::Match::ShieldBarUI>(true);
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->IsBound() && shield->IsLocalPlayer()) << "the shield bar follows the local player";
    EXPECT_FALSE(client.test().HasLineContaining("[Resources]")) << "the interface templates load cleanly";
}

}  // namespace

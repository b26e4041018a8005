/*
 * Boots worlds from the shipped assets and checks that the mode-selection code gets its
 * configuration and reaches the squad, game-mode and matchmaking code. The first test opens
 * storage, then the config system, then the typed modes document, and afterwards works the
 * neighbour functions from both ends: squad state set on its controller is read through them, and
 * a selection set through them is read back. The second watches the realtime client's pause flag
 * around the matchmaking component.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bootstrap/Bootstrap.h"
#include "core/singletons/Singleton.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/matchmaking/GameConnectionController.h"
#include "modes/matchmaking/MatchmakingController.h"
#include "modes/slots/GameModesConfigData.h"
#include "modes/slots/ModesNeighbours.h"
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfigs.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeClient.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/party/SquadController.h"
#include "support/TestWorld.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

TEST(ModesWiringTest, TheModesReadTheShippedDocumentAndReachTheirNeighbours) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    // The install time is a fixed 7 rather than a clock reading, so the derivation gets the same
    // input on every run.
    ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(7)));
    Quillory::ConfigSystem::Init();
    Core::Singleton<Quillory::RemoteConfigs>::Init();
    using Quillory::GameModesSelection::GameModesConfigData;
    const auto* modes = Quillory::RemoteConfigs::GameModesConfig<GameModesConfigData>();
    // Both pointers are asserted rather than expected because the lines below dereference them; a
    // failure has to end the test here.
    ASSERT_NE(modes, nullptr);
    ASSERT_NE(modes->Value(), nullptr);
    ASSERT_EQ(modes->Value()->Slots.size(), 3u);
    // The slot index is covered by the size check above. The slot's own list has no such check, so
    // its first entry is read with at().
    const auto& entry = *modes->Value()->Slots[0]->Modes.at(0);
    EXPECT_EQ(entry.Name, "BattleRoyaleSolo");
    EXPECT_EQ(entry.TeamSize, 1);
    EXPECT_EQ(entry.PlayersCount, 10);
    // Every entry's map is a scene of this build, so it can be chosen.
    for (const auto& slot : modes->Value()->Slots) {
        for (const auto& mode : slot->Modes) EXPECT_TRUE(mode->IsAvailable) << mode->Name;
    }

    EXPECT_NE(tw.world().Registry().Find("GameConnectionController"), nullptr);
    // The matchmaking's time-out comes from the shipped bad-connection table.
    EXPECT_EQ(Quillory::MatchmakingController::TimeoutSeconds(), 30);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the token begins with "1.0.6:"; what follows the colon is left open.
    EXPECT_EQ(Quillory::MatchmakingController::VersionToken().rfind("1.0.6:", 0), 0u);

    auto& n = Quillory::GameModesSelection::ModesNeighbours::Current();
    EXPECT_FALSE(n.IsInSquad());
    // The squad is changed after n was obtained, and the same n then answers true, so the
    // neighbours read the controller's present state and not a copy taken at set-up.
    Quillory::Party::SquadController::S().squad.id = "lobby-1";
    Quillory::Party::SquadController::S().squad.memberIds = {"a", "b"};
    EXPECT_TRUE(n.IsInSquad());
    EXPECT_EQ(n.SquadMemberIds(), (std::vector<std::string>{"a", "b"}));
    n.SetMySquadStatus(static_cast<int32_t>(Quillory::Party::SquadMemberStatus::MatchFounded));
    EXPECT_EQ(Quillory::Party::SquadController::Current().GetMember(Quillory::MyPlayerInfo::PlayerId()),
              Quillory::Party::SquadMemberStatus::MatchFounded);
    // The current mode selection is the game-mode core's.
    EXPECT_FALSE(n.Selection().has_value());
    auto first = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
    first->Map = "Tutorial_battle";
    first->PlayersCount = 10;
    n.setGemsGrabSelection(*first);
    n.setContainerIndex(2);
    ASSERT_TRUE(n.Selection().has_value());
    EXPECT_EQ(n.Selection()->Map, "Tutorial_battle");
    EXPECT_EQ(Quillory::Modes::GlobalGameModeInfo::ContainerIndex(), 2);
}

// Realtime messages held back while a match scene was loading flow again once the lobby's
// matchmaking window comes up, and after a search the player cancels.
TEST(ModesWiringTest, TheMatchmakingWindowLetsHeldRealtimeMessagesThroughAgain) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    auto& client = Realtime::RealtimeClient::Of(tw.world());
    client.SetIncomingPaused(true);
    auto* window = tw.world().CreateGameObject("Matchmaking")->AddComponent<Quillory::GameConnectionController>();
    EXPECT_FALSE(client.IsIncomingPaused()) << "on the window's creation";
    // Creating the window has already cleared the flag, so it is set again; otherwise the last
    // check would pass even if the cancel did nothing.
    client.SetIncomingPaused(true);
    window->CancelStartGame();
    EXPECT_FALSE(client.IsIncomingPaused()) << "on a cancel";
}

}  // namespace

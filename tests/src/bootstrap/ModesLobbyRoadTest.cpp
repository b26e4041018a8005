#include <gtest/gtest.h>

#include "modes/rotation/GameModeSlotsController.h"
#include "modes/matchmaking/MatchmakingController.h"
#include "net/ZenithTime.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"

namespace {

using Quillory::GameModesSelection::GameModeSlotsController;

// A client started as the executable starts one: once it is in the lobby with the server's time,
// the mode slots store their rotation on the server and offer the configured slot.
TEST(ModesLobbyRoad, TheLobbyStoresTheSlotRotationAndOffersTheFirstMatchSlot) {
    Testing::DevServer server({"--game"});
    ASSERT_TRUE(server.Running());
    Testing::ClientWorld::Options options;
    options.server = &server;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    ASSERT_NE(GameModeSlotsController::Existing(), nullptr);  // made by the manager initialisation
    // The server's clock, kept from the first scene on, is what the rotation counts days by.
    ASSERT_TRUE(client.Until([] { return Quillory::ZenithTime::IsSynchronized(); }));
    ASSERT_TRUE(client.Until([] { return !GameModeSlotsController::Instance().RotationSlots().empty(); }));
    const auto& controller = GameModeSlotsController::Instance();
    EXPECT_EQ(controller.RotationSlots().size(), 1u);
    EXPECT_EQ(controller.StoredRotation(0), 0);
    // A new player has no game-modes item: the lobby offers the first-match slot.
    ASSERT_EQ(controller.CurrentSlots().size(), 1u);
    EXPECT_EQ(controller.CurrentSlots()[0].Info().Name, "First Aeroship");
    ASSERT_TRUE(client.Until([&] {
        for (const auto& e : server.Events("update_progress")) {
            if (e["data"].dump().find(R"("id":29)") != std::string::npos) return true;
        }
        return false;
    }));
    // The matchmaking's boot step ran: its quiet re-authorisation handler is in place.
    EXPECT_TRUE(Quillory::MatchmakingController::S().initialised);
}

}  // namespace

/*
 * Drives the sign-in hooks that the composition root binds and reads the results back through the
 * player facade, then runs the facade's manager entry and checks that it subscribes to player
 * updates. The steps share one stored state, so their order matters: each expectation builds on
 * the registration left by the call before it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bootstrap/Bootstrap.h"
#include "core/scene/Loader.h"
#include "net/SignInNeighbours.h"
#include "net/WebSocketCallbacks.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "progress/player/MyPlayerInfo.h"
#include "support/TestWorld.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

}  // namespace

// The sign-in reply reaches the local player through the composition root, and the manager
// initialisation sets the facade up.
TEST(LocalPlayerWiring, SignInAndManagersReachTheFacade) {
    using Info = Quillory::Player::MyPlayerInfo;
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(7)));
    auto& n = Quillory::SignInNeighbours::Current();
    ASSERT_TRUE(n.setLocalPlayerId && n.hasRegistration && n.setRegistration && n.setNewPlayer);

    n.setLocalPlayerId("p7");
    EXPECT_EQ(Info::PlayerId(), "p7");
    EXPECT_FALSE(n.hasRegistration());
    n.setRegistration(std::string("1.4.0"), std::string("1700000000.25"));
    EXPECT_TRUE(n.hasRegistration());
    // The time arrives as text and is read back as a number with its fraction kept.
    EXPECT_DOUBLE_EQ(Info::RegistrationTime("p7"), 1700000000.25);
    n.setRegistration(std::nullopt, std::string("soon"));  // an unreadable time is logged and left alone
    EXPECT_TRUE(tw.HasLineContaining("registration time is not a number: soon"));
    EXPECT_TRUE(n.hasRegistration());
    n.clearRegistration("p7");
    EXPECT_FALSE(n.hasRegistration());
    n.setNewPlayer(true);
    EXPECT_TRUE(Info::IsNewPlayer());

    EXPECT_EQ(Quillory::WebSocketCallbacks::Count("update_player"), 0u);
    // Only this one manager is run, so the rise from 0 to 1 subscriptions can be put down to it
    // alone.
    for (const auto& e : Core::Loader::Registered().managers) {
        if (e.name == "MyPlayerInfo") e.run();
    }
    EXPECT_EQ(Quillory::WebSocketCallbacks::Count("update_player"), 1u);
}

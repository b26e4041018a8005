#include <gtest/gtest.h>

#include "match/room/PhotonOnApplicationPauseChecker.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeClient.h"
#include "support/TestHub.h"

using namespace Quillory::Match;

namespace {

TEST(PhotonOnApplicationPauseChecker, APauseHandsTheRoomOwnerOverAndBotsFollowOnResume) {
    Testing::TestHub rig;
    for (int i = 0; i < 3; ++i) rig.AddClient();
    for (size_t i = 0; i < 3; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "m"));
    int released = 0;
    PhotonOnApplicationPauseChecker* checker = nullptr;
    {
        Engine::World::Scope s(rig.World(0).world());
        checker = rig.World(0).world().CreateGameObject("Pause")->AddComponent<PhotonOnApplicationPauseChecker>();
        checker->matchControllerExists = [] { return true; };
        checker->botCount = [] { return 2; };
        checker->releaseOwnedBots = [&] { ++released; };
        checker->OnApplicationPause(true);
        // Resumed before the hand-over has come back: wait for it.
        checker->OnApplicationPause(false);
        EXPECT_TRUE(checker->WaitingForNewOwner());
    }
    rig.Step(3);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(rig.Client(i).RoomOwnerActor(), 2);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(checker->WaitingForNewOwner());

    // A client that is not the owner hands nothing over.
    {
        Engine::World::Scope s(rig.World(2).world());
        auto* other = rig.World(2).world().CreateGameObject("Pause")->AddComponent<PhotonOnApplicationPauseChecker>();
        other->OnApplicationPause(true);
    }
    rig.Step(3);
    EXPECT_EQ(rig.Client(0).RoomOwnerActor(), 2);
}

}  // namespace

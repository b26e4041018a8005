/*
 * Two clients share room "r", and the tests check how one player's properties travel between them.
 * Client 0 writes through the setters, the hub is stepped so the change is delivered, and client 1
 * reads the same actor back through the getters. A callback on client 1 counts the changes that
 * arrive, which tells a setter that sent something from one that skipped the message. The last
 * team is also kept in local storage, so the fixture prepares storage for client 0 before a test
 * runs.
 */
#include <gtest/gtest.h>

#include "match/room/PhotonConnectionManager.h"
#include "match/room/RealtimePlayerProperties.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/realtime/RealtimeClient.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using P = RealtimePlayerProperties;
using Realtime::RealtimeClient;

namespace {

class RealtimePlayerPropertiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.AddClient();
        rig.AddClient();
        ASSERT_TRUE(rig.ConnectAndJoin(0, "r"));
        ASSERT_TRUE(rig.ConnectAndJoin(1, "r"));
        // The join traffic is stepped through before the callback below is attached, so seenByPeer
        // counts only what a test itself causes.
        rig.Step(2);
        {
            // Storage is opened in world 0's scope because the tests later call SetTeam and read
            // PrefsStorage back in that same scope.
            Engine::World::Scope s0(rig.World(0).world());
            ASSERT_TRUE(Quillory::Storager::TryInitialize(
                Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
        }
        Engine::World::Scope s(rig.World(1).world());
        rig.Client(1).callbacks.playerPropertiesChanged.Add(
            [this](const Realtime::RealtimePlayer&, const Realtime::RealtimeTable&) { ++seenByPeer; }).Detach();
    }
    // Looks up actor 1 on client 1. Client 0 joined first and so holds actor number 1, which makes
    // this the remote copy of client 0's player.
    const Realtime::RealtimePlayer* AsPeerSees() { return rig.Client(1).Player(1); }

    Testing::TestHub rig;
    int seenByPeer = 0;
};

TEST_F(RealtimePlayerPropertiesTest, AbsentPropertiesReadTheirDefaults) {
    // The getters must cope both with a player that has set nothing and with no player at all, and
    // answer the same for the two.
    for (const Realtime::RealtimePlayer* p : {AsPeerSees(), static_cast<const Realtime::RealtimePlayer*>(nullptr)}) {
        EXPECT_EQ(P::GetTeam(p), 0);
        EXPECT_FALSE(P::IsOnGameMap(p));
        EXPECT_EQ(P::GetCharacter(p), "");
        EXPECT_EQ(P::GetSkin(p), "");
        // The level is the one number here whose default is 1 and not 0.
        EXPECT_EQ(P::GetCharacterLevel(p), 1);
        EXPECT_EQ(P::GetUserID(p), "");
        EXPECT_TRUE(P::GetCharacterEquippedAbilities(p).empty());
        EXPECT_FALSE(P::GetGameModeInfo(p).has_value());
    }
}

TEST_F(RealtimePlayerPropertiesTest, ValuesReachThePeerAndBadDataReadsAsAbsent) {
    Engine::World::Scope s(rig.World(0).world());
    RealtimeClient& c = rig.Client(0);
    P::SetTeam(c, 1, 2);
    P::SetCharacter(c, 1, "cat7");
    P::SetCharacterLevel(c, 1, 9);
    P::SetCharacterEquippedAbilities(c, 1, {3, 1});
    P::SetGameModeInfo(c, 1, R"({"GameMode":3})");
    rig.Step(3);
    EXPECT_EQ(P::GetTeam(AsPeerSees()), 2);
    EXPECT_EQ(P::GetCharacter(AsPeerSees()), "cat7");
    EXPECT_EQ(P::GetCharacterLevel(AsPeerSees()), 9);
    // In the equipped order: the last is the player's main ability.
    EXPECT_EQ(P::GetCharacterEquippedAbilities(AsPeerSees()), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(P::GetGameModeInfo(AsPeerSees()), R"({"GameMode":3})");

    // Mistyped or malformed values read as absent.
    c.SetLocalPlayerProperties({{"charLevel", std::string("9")},
                                {"equippedAbilities", std::string("[1,")},
                                {"gameModeInfo", std::string("[]")}});
    rig.Step(3);
    // The peer held level 9 a moment ago. Reading 1 shows that the string "9" replaced the number
    // and is not converted back to it.
    EXPECT_EQ(P::GetCharacterLevel(AsPeerSees()), 1);
    EXPECT_TRUE(P::GetCharacterEquippedAbilities(AsPeerSees()).empty());
    // "[]" is well-formed JSON, but an array does not count as game mode info.
    EXPECT_FALSE(P::GetGameModeInfo(AsPeerSees()).has_value());
}

TEST_F(RealtimePlayerPropertiesTest, TeamAndOnGameMapAreSentOnlyOnChangeAndTheLastTeamIsAlwaysStored) {
    Engine::World::Scope s(rig.World(0).world());
    RealtimeClient& c = rig.Client(0);
    EXPECT_EQ(PhotonConnectionManager::LastPlayerTeam(), 0);  // nothing stored yet
    // Team 0 and "not on the map" equal what an unset property reads as, so nothing goes out. The
    // team is still written to storage, which the HasInt32 check below proves.
    P::SetTeam(c, 1, 0);
    P::SetOnGameMap(c, 1, false);
    rig.Step(3);
    EXPECT_EQ(seenByPeer, 0);
    EXPECT_TRUE(Quillory::PrefsStorage::Instance().HasInt32(PhotonConnectionManager::LastPlayerTeamKey));

    P::SetTeam(c, 1, 1);
    P::SetOnGameMap(c, 1, true);
    rig.Step(3);
    // One change for the team and one for the map flag.
    EXPECT_EQ(seenByPeer, 2);
    P::SetTeam(c, 1, 1);
    P::SetOnGameMap(c, 1, true);
    P::SetSkin(c, 1, "s");  // other setters always send
    P::SetSkin(c, 1, "t");
    rig.Step(3);
    // The two repeated values add nothing and the two skins add one each: 2 + 2 = 4.
    EXPECT_EQ(seenByPeer, 4);
    // The fallback of -5 differs from the expected team, so a 1 can only have come from storage.
    EXPECT_EQ(Quillory::PrefsStorage::Instance().GetInt32OrDefault(PhotonConnectionManager::LastPlayerTeamKey, -5), 1);

    // Another player's team is not the local last team.
    P::SetTeam(c, 2, 2);
    EXPECT_EQ(PhotonConnectionManager::LastPlayerTeam(), 1);
}

}  // namespace

#include <gtest/gtest.h>

#include <limits>

#include "RealtimeFixture.h"
#include "support/HubRig.h"
#include "support/ServiceRig.h"

using namespace RealtimeTesting;
using Realtime::RealtimeTable;
using Realtime::RealtimeTarget;
using Realtime::LinkScript;
using Realtime::ByteArray;

namespace {

constexpr int32_t kSceneView = 7;

using Testing::PluginScript;
using Testing::RoomRig;

// The room semantics, one case at a time against each backend: the in-process hub and the
// self-hosted service (started for the case on a free loopback port).
std::unique_ptr<RoomRig> MakeRig(const std::string& backend) {
    if (backend == "service") return std::make_unique<Testing::ServiceRig>();
    return std::make_unique<Testing::HubRig>();
}

std::string BackendName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

class RealtimeRoomTest : public ::testing::TestWithParam<std::string> {
protected:
    RealtimeRoomTest() : rigPtr(MakeRig(GetParam())), rig(*rigPtr) {}
    void SetUp() override {
        ASSERT_TRUE(rig.Ready()) << "the " << rig.Name() << " backend did not start";
        rig.AttachPlugin();
        for (int i = 0; i < 3; ++i) AddClient();
    }
    void AddClient() {
        auto& tw = rig.AddClient();
        UsePrefabs(tw);
        views.push_back(&AddSceneView(tw, kSceneView));
    }
    void JoinAll(size_t count = 3) {
        for (size_t i = 0; i < count; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "arena"));
        rig.Step(2);
    }
    RealtimeClient& C(size_t i) { return rig.Client(i); }
    RealtimeView& V(size_t i) { return *views.at(i); }
    Recorder& R(size_t i) { return *V(i).gameObject()->GetComponent<Recorder>(); }
    Testing::PluginRecords Plugin() { return rig.Plugin("arena"); }
    void ClearRecords() {
        for (size_t i = 0; i < views.size(); ++i) R(i).got.clear();
        rig.ClearPlugin("arena");
    }

    std::unique_ptr<RoomRig> rigPtr;
    RoomRig& rig;
    std::vector<RealtimeView*> views;
};

TEST_P(RealtimeRoomTest, ActorsOwnerAndPluginOfAJoinedRoom) {
    JoinAll();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(C(i).LocalActor(), static_cast<int32_t>(i + 1));
        EXPECT_EQ(C(i).RoomOwnerActor(), 1);
        EXPECT_EQ(C(i).CurrentRoom()->PlayerCount(), 3u);
    }
    EXPECT_TRUE(C(0).IsRoomOwner());
    EXPECT_TRUE(V(0).IsMine());  // scene views belong to the room owner
    EXPECT_FALSE(V(1).IsMine());
    EXPECT_EQ(Plugin().joined, (std::vector<int32_t>{1, 2, 3}));
}

struct TargetCase {
    RealtimeTarget target;
    int32_t player;              // for RealtimeTarget::Player
    int senderAtOnce;            // runs on the sender inside the send
    std::vector<int> received;   // per client after delivery
    size_t pluginCalls;
};

TEST_P(RealtimeRoomTest, EveryTargetGroupReachesItsReceivers) {
    JoinAll();
    const std::vector<TargetCase> cases = {
        {RealtimeTarget::All, 0, 1, {1, 1, 1}, 0},
        {RealtimeTarget::Others, 0, 0, {1, 0, 1}, 0},
        {RealtimeTarget::RoomOwner, 0, 0, {1, 0, 0}, 0},
        {RealtimeTarget::AllKept, 0, 1, {1, 1, 1}, 0},
        {RealtimeTarget::OthersKept, 0, 0, {1, 0, 1}, 0},
        {RealtimeTarget::AllViaServer, 0, 0, {1, 1, 1}, 0},
        {RealtimeTarget::AllViaServerKept, 0, 0, {1, 1, 1}, 0},
        {RealtimeTarget::SenderViaServer, 0, 0, {0, 1, 0}, 0},
        {RealtimeTarget::Plugin, 0, 0, {0, 0, 0}, 1},
        {RealtimeTarget::LocalOnly, 0, 1, {0, 1, 0}, 0},
        {RealtimeTarget::Player, 3, 0, {0, 0, 1}, 0},
    };
    std::vector<std::pair<RealtimeTarget, int32_t>> hooked;
    C(1).outgoingCall.Add([&](RealtimeView&, uint8_t, RealtimeTarget t, int32_t actor, const RealtimeList&) {
        hooked.emplace_back(t, actor);
    }).Detach();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(kRealtimeTargetNames[static_cast<int>(c.target)]));
        ClearRecords();
        hooked.clear();
        RealtimeList args{int32_t(5), std::string("x")};
        if (c.target == RealtimeTarget::Player) {
            ASSERT_TRUE(V(1).SendCall(60, c.player, args));
        } else {
            ASSERT_TRUE(V(1).SendCall(60, c.target, args));
        }
        EXPECT_EQ(static_cast<int>(R(1).got.size()), c.senderAtOnce);
        rig.Step(2);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(static_cast<int>(R(i).got.size()), c.received[i]) << "client " << i;
            for (const auto& g : R(i).got) {
                EXPECT_EQ(g.sender, 2);
                EXPECT_EQ(g.args, args);
            }
        }
        ASSERT_EQ(Plugin().calls.size(), c.pluginCalls);
        if (c.pluginCalls) {
            EXPECT_EQ(Plugin().calls[0].sender, 2);
            EXPECT_EQ(Plugin().calls[0].call.code, 60);
            EXPECT_EQ(Plugin().calls[0].call.args, args);
        }
        ASSERT_EQ(hooked.size(), 1u);  // the hook sees every call, local delivery included
        EXPECT_EQ(hooked[0].first, c.target);
        EXPECT_EQ(hooked[0].second, c.target == RealtimeTarget::Player ? c.player : -1);
    }
}

// Every value type arrives as itself: a service that decoded and re-encoded numbers by their width
// would turn an int16 into a byte, or a float into a double.
TEST_P(RealtimeRoomTest, EveryValueTypeArrivesAsItself) {
    JoinAll();
    RealtimeTable table{{"b", uint8_t(200)}, {"nested", RealtimeList{int16_t(-3), RealtimeTable{{"z", 1.25f}}}}};
    const RealtimeList args{
        nullptr, true, uint8_t(255), int16_t(-32768), int32_t(INT32_MIN), int64_t(INT64_MAX), int64_t(-(int64_t(1) << 53) - 1),
        0.1f, 1e300, std::string("\xc3\xa9t\xc3\xa9 \"quoted\""), std::string(), glm::vec3(1.5f, -2.0f, 3.25f),
        glm::quat(0.5f, 0.5f, -0.5f, 0.5f), ByteArray{0, 1, 0xff, 0x80}, ByteArray{}, RealtimeList{},
        RealtimeList{int32_t(1), RealtimeList{std::string("deep")}}, table, RealtimeTable{}};
    ASSERT_TRUE(V(0).SendCall(61, RealtimeTarget::Others, args));
    C(0).SetLocalPlayerProperties(table);
    rig.Step(2);
    ASSERT_EQ(R(1).got.size(), 1u);
    ASSERT_EQ(R(1).got[0].args.size(), args.size());
    for (size_t k = 0; k < args.size(); ++k) {
        EXPECT_EQ(R(1).got[0].args[k].Type(), args[k].Type()) << "argument " << k;
        EXPECT_EQ(R(1).got[0].args[k], args[k]) << "argument " << k << ": " << R(1).got[0].args[k].Describe();
    }
    EXPECT_EQ(C(2).Player(1)->properties, table);
}

TEST_P(RealtimeRoomTest, CallsKeepSendOrderAndRelayedCallsShareTheServerOrder) {
    JoinAll();
    // Between frames: client 2 queues first, but client 0 hands over first (it steps first).
    V(2).SendCall(1, RealtimeTarget::AllViaServer);
    V(0).SendCall(2, RealtimeTarget::AllViaServer);
    for (uint8_t code = 3; code <= 6; ++code) V(0).SendCall(code, RealtimeTarget::Others);
    rig.Step(2);
    EXPECT_EQ(R(0).Codes(), (std::vector<int>{2, 1}));
    // Client 0's whole frame reaches the service before client 2's call.
    EXPECT_EQ(R(1).Codes(), (std::vector<int>{2, 3, 4, 5, 6, 1}));
    EXPECT_EQ(R(2).Codes(), (std::vector<int>{2, 3, 4, 5, 6, 1}));
}

TEST_P(RealtimeRoomTest, DeliveryHappensAtTheReceiversNextFrame) {
    JoinAll();
    V(1).SendCall(9, RealtimeTarget::Others);
    EXPECT_TRUE(R(2).got.empty());
    rig.Step(1);  // client 1 hands it over at its frame's end; client 2 steps after it
    EXPECT_TRUE(R(0).got.empty());
    EXPECT_EQ(R(2).Codes(), (std::vector<int>{9}));
    rig.Step(1);
    EXPECT_EQ(R(0).Codes(), (std::vector<int>{9}));
}

TEST_P(RealtimeRoomTest, KeptCallsAndObjectsReplayToALateJoinerInOrder) {
    JoinAll(2);
    V(0).SendCall(10, RealtimeTarget::AllKept, {int32_t(1)});
    V(0).SendCall(11, RealtimeTarget::Others);
    V(1).SendCall(12, RealtimeTarget::OthersKept, {int32_t(2)});
    V(0).SendCall(13, RealtimeTarget::AllViaServerKept, {int32_t(3)});
    auto* unit = ViewOn(C(0).Instantiate("Unit", {1, 2, 3}, glm::quat(1, 0, 0, 0), {std::string("hero")}));
    ASSERT_NE(unit, nullptr);
    unit->SendCall(14, RealtimeTarget::AllKept);
    rig.Step(2);

    C(2).SetLocalPlayerProperties({{"character", std::string("robot")}});
    std::vector<std::string> enteredWith;
    C(0).callbacks.playerEntered.Add([&](const RealtimePlayer& p) {
        const auto* v = p.properties.Find("character");
        enteredWith.push_back(v ? v->AsString() : "");
    }).Detach();
    ASSERT_TRUE(rig.ConnectAndJoin(2, "arena"));
    rig.Step(2);
    // In the order the service took them: client 0's frame first, then client 1's.
    EXPECT_EQ(R(2).Codes(), (std::vector<int>{10, 13, 12}));
    EXPECT_EQ(R(2).got[1].sender, 1);
    EXPECT_EQ(R(2).got[2].sender, 2);
    RealtimeView* copy = C(2).Views().Find(unit->ViewID());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->OwnerActor(), 1);
    EXPECT_EQ(copy->InstantiationData(), (RealtimeList{std::string("hero")}));
    EXPECT_EQ(copy->transform()->position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(copy->gameObject()->GetComponent<Recorder>()->Codes(), (std::vector<int>{14}));
    EXPECT_EQ(enteredWith, (std::vector<std::string>{"robot"}));
}

// What is kept goes with what it belongs to: a leaver's calls and objects, a destroyed object's calls;
// a room object's calls and its ownership outlive the player who made them.
TEST_P(RealtimeRoomTest, KeptCallsGoWithTheirSenderOrTheirView) {
    JoinAll(2);
    auto* crate = ViewOn(C(0).InstantiateRoomObject("Crate", {}, glm::quat(1, 0, 0, 0)));
    auto* unit = ViewOn(C(1).Instantiate("Unit", {}, glm::quat(1, 0, 0, 0)));
    auto* gone = ViewOn(C(0).Instantiate("Gone", {}, glm::quat(1, 0, 0, 0)));
    ASSERT_TRUE(crate && unit && gone);
    const int32_t crateId = crate->ViewID(), unitId = unit->ViewID(), goneId = gone->ViewID();
    V(1).SendCall(80, RealtimeTarget::AllKept);  // a scene view's call from the player who leaves
    unit->SendCall(81, RealtimeTarget::AllKept);
    gone->SendCall(82, RealtimeTarget::AllKept);
    rig.Step(2);
    RealtimeView* crateCopy = C(1).Views().Find(crateId);
    ASSERT_NE(crateCopy, nullptr);
    crateCopy->SendCall(83, RealtimeTarget::AllKept);  // a room object's call from the leaver stays
    EXPECT_TRUE(C(0).TransferOwnership(*crate, 2));   // the leaver holds the room object when it goes
    ASSERT_TRUE(C(0).Destroy(*gone));
    rig.Step(2);
    rig.RemoveClient(1);
    views.erase(views.begin() + 1);
    rig.Step(2);

    AddClient();
    ASSERT_TRUE(rig.ConnectAndJoin(1, "arena"));
    rig.Step(2);
    EXPECT_TRUE(R(1).got.empty());  // the leaver's scene-view call went with it
    EXPECT_EQ(C(1).Views().Find(unitId), nullptr);
    EXPECT_EQ(C(1).Views().Find(goneId), nullptr);
    RealtimeView* late = C(1).Views().Find(crateId);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->gameObject()->GetComponent<Recorder>()->Codes(), (std::vector<int>{83}));
    EXPECT_EQ(late->OwnerActor(), 0);  // back to the room
    EXPECT_TRUE(crate->IsMine());      // which the room owner runs
}

TEST_P(RealtimeRoomTest, DestroyedWorldLeavesCleanlyAndOwnerPassesOn) {
    JoinAll();
    auto* roomObject = ViewOn(C(0).InstantiateRoomObject("Crate", {}, glm::quat(1, 0, 0, 0)));
    auto* own = ViewOn(C(0).Instantiate("Unit", {}, glm::quat(1, 0, 0, 0)));
    ASSERT_TRUE(roomObject && own);
    EXPECT_EQ(ViewOn(C(1).InstantiateRoomObject("Crate", {}, glm::quat(1, 0, 0, 0))), nullptr);  // not the owner
    const int32_t roomId = roomObject->ViewID(), ownId = own->ViewID();
    rig.Step(2);
    std::vector<int32_t> left, owners;
    for (size_t i = 1; i < 3; ++i) {
        C(i).callbacks.playerLeft.Add([&](const RealtimePlayer& p) { left.push_back(p.actorNumber); }).Detach();
        C(i).callbacks.roomOwnerSwitched.Add([&](const RealtimePlayer& p) { owners.push_back(p.actorNumber); }).Detach();
    }

    rig.RemoveClient(0);
    views.erase(views.begin());
    rig.Step(2);
    EXPECT_EQ(left, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(owners, (std::vector<int32_t>{2, 2}));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(C(i).RoomOwnerActor(), 2);
        EXPECT_EQ(C(i).Views().Find(ownId), nullptr);  // the leaver's own object went with it
        ASSERT_NE(C(i).Views().Find(roomId), nullptr);  // the room's object stays
    }
    EXPECT_TRUE(C(0).Views().Find(roomId)->IsMine());
    EXPECT_FALSE(C(1).Views().Find(roomId)->IsMine());
    EXPECT_EQ(Plugin().left, (std::vector<int32_t>{1}));

    // The owner may hand the role on; nobody else may.
    EXPECT_FALSE(C(1).SetRoomOwner(3));
    EXPECT_TRUE(C(0).SetRoomOwner(3));
    rig.Step(2);
    EXPECT_EQ(owners, (std::vector<int32_t>{2, 2, 3, 3}));
    EXPECT_FALSE(C(0).Views().Find(roomId)->IsMine());
    EXPECT_TRUE(C(1).Views().Find(roomId)->IsMine());
}

TEST_P(RealtimeRoomTest, LostConnectionIsReportedAndTheOthersAreTold) {
    JoinAll();
    std::vector<std::string> seen;
    C(1).callbacks.connectionFailed.Add([&](DisconnectCause c) { seen.push_back("failed " + std::to_string(int(c))); }).Detach();
    C(1).callbacks.disconnected.Add([&] { seen.push_back("disconnected"); }).Detach();
    std::vector<int32_t> left;
    C(2).callbacks.playerLeft.Add([&](const RealtimePlayer& p) { left.push_back(p.actorNumber); }).Detach();
    rig.DropClient(1, DisconnectCause::ServerTimeout);
    rig.Step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"failed 2", "disconnected"}));
    EXPECT_EQ(C(1).State(), ClientState::Disconnected);
    EXPECT_EQ(C(1).LastDisconnectCause(), DisconnectCause::ServerTimeout);
    EXPECT_EQ(left, (std::vector<int32_t>{2}));
    EXPECT_FALSE(V(1).SendCall(1, RealtimeTarget::All));  // outside a room nothing is sent
}

TEST_P(RealtimeRoomTest, PropertySetsCarryOnlyTheChangedEntries) {
    JoinAll();
    std::vector<RealtimeTable> seenBy1;
    C(1).callbacks.playerPropertiesChanged.Add([&](const RealtimePlayer& p, const RealtimeTable& changes) {
        if (p.actorNumber == 1) seenBy1.push_back(changes);
    }).Detach();
    EXPECT_TRUE(C(0).SetLocalPlayerProperties({{"team", uint8_t(1)}, {"character", std::string("hero")}}));
    rig.Step(2);
    EXPECT_TRUE(C(0).SetLocalPlayerProperties(
        {{"team", uint8_t(1)}, {"character", std::string("robot")}, {"charLevel", int32_t(3)}}));
    EXPECT_FALSE(C(0).SetLocalPlayerProperties({{"team", uint8_t(1)}}));  // nothing changes, nothing sent
    rig.Step(2);
    ASSERT_EQ(Plugin().propertySets.size(), 2u);
    const RealtimeTable expectChange{{"character", std::string("robot")}, {"charLevel", int32_t(3)}};
    EXPECT_EQ(Plugin().propertySets[1].changes, expectChange);
    ASSERT_EQ(seenBy1.size(), 2u);
    EXPECT_EQ(seenBy1[1], expectChange);
    EXPECT_EQ(C(2).Player(1)->properties.Size(), 3u);

    // A null removes a key; an expected-value check refuses a stale set everywhere.
    C(0).SetLocalPlayerProperties({{"charLevel", nullptr}});
    const RealtimeTable wrong{{"character", std::string("nobody")}};
    C(0).SetPlayerProperties(1, {{"character", std::string("ghost")}}, &wrong);
    rig.Step(2);
    EXPECT_EQ(C(2).Player(1)->properties.Find("charLevel"), nullptr);
    EXPECT_EQ(C(2).Player(1)->properties.Find("character")->AsString(), "robot");
    const RealtimeTable right{{"character", std::string("robot")}};
    C(0).SetPlayerProperties(1, {{"character", std::string("ghost")}}, &right);
    rig.Step(2);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(C(i).Player(1)->properties.Find("character")->AsString(), "ghost");

    std::vector<RealtimeTable> roomSeen;
    C(2).callbacks.roomPropertiesChanged.Add([&](const RealtimeTable& t) { roomSeen.push_back(t); }).Detach();
    C(0).SetRoomProperties({{"expectedRealPlayersInRoom", int32_t(3)}});
    C(0).SetRoomProperties({{"expectedRealPlayersInRoom", int32_t(3)}});
    rig.Step(2);
    ASSERT_EQ(roomSeen.size(), 1u);
    EXPECT_EQ(C(2).CurrentRoom()->properties.Find("expectedRealPlayersInRoom")->AsInt32(), 3);
}

TEST_P(RealtimeRoomTest, ViewsCarryTheirOwnerAndOwnershipMoves) {
    JoinAll();
    auto* unit = ViewOn(C(0).Instantiate("Unit", {4, 0, 0}, glm::quat(1, 0, 0, 0), {false, std::string("hero")}));
    ASSERT_NE(unit, nullptr);
    const int32_t id = unit->ViewID();
    EXPECT_EQ(id, 1001);
    rig.Step(2);
    std::vector<RealtimeView*> copies{unit, C(1).Views().Find(id), C(2).Views().Find(id)};
    ASSERT_TRUE(copies[1] && copies[2]);
    EXPECT_EQ(copies[2]->InstantiationData(), (RealtimeList{false, std::string("hero")}));
    EXPECT_EQ((std::vector<bool>{copies[0]->IsMine(), copies[1]->IsMine(), copies[2]->IsMine()}),
              (std::vector<bool>{true, false, false}));

    std::vector<std::pair<size_t, int32_t>> transferred;
    for (size_t i = 0; i < 3; ++i) {
        C(i).callbacks.ownershipTransferred.Add(
            [&, i](RealtimeView&, int32_t previous) { transferred.emplace_back(i, previous); }).Detach();
    }
    EXPECT_FALSE(C(1).TransferOwnership(*copies[1], 2));  // only the owner hands it over
    EXPECT_TRUE(C(0).TransferOwnership(*copies[0], 2));
    rig.Step(2);
    for (auto* v : copies) EXPECT_EQ(v->OwnerActor(), 2);
    EXPECT_EQ(transferred.size(), 3u);
    EXPECT_TRUE(copies[1]->IsMine());

    // Takeover lets the room owner take it (such views move with that role); request asks the owner.
    for (auto* v : copies) v->SetOwnership(OwnershipOption::Takeover);
    EXPECT_TRUE(copies[0]->RequestOwnership());
    rig.Step(2);
    for (auto* v : copies) EXPECT_EQ(v->OwnerActor(), 1);
    EXPECT_TRUE(C(0).TransferOwnership(*copies[0], 3));
    rig.Step(2);
    for (auto* v : copies) EXPECT_EQ(v->OwnerActor(), 3);
    std::vector<int32_t> asked;
    C(2).callbacks.ownershipRequested.Add([&](RealtimeView&, int32_t actor) { asked.push_back(actor); }).Detach();
    copies[0]->SetOwnership(OwnershipOption::Request);
    EXPECT_TRUE(copies[0]->RequestOwnership());
    copies[1]->SetOwnership(OwnershipOption::Fixed);
    EXPECT_FALSE(copies[1]->RequestOwnership());
    rig.Step(2);
    EXPECT_EQ(asked, (std::vector<int32_t>{1}));

    EXPECT_FALSE(C(0).Destroy(*copies[0]));  // not the owner
    EXPECT_TRUE(C(2).Destroy(*copies[2]));
    rig.Step(2);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(C(i).Views().Find(id), nullptr);

    // Ids are unique among a client's live views.
    rig.World(0).ClearLogs();
    auto& clash = AddSceneView(rig.World(0), kSceneView, "Clash");
    EXPECT_EQ(C(0).Views().Find(kSceneView), &V(0));
    EXPECT_NE(&clash, &V(0));
    EXPECT_TRUE(rig.World(0).HasLineContaining("view id 7 is already in use"));
}

// A hostile third client using only the public client changes nothing that is not its own: another
// player's properties, the room's, a view it does not own (by take-over or hand-over) or its stream.
TEST_P(RealtimeRoomTest, APeerChangesOnlyWhatItOwns) {
    JoinAll();
    RealtimeClient& hostile = C(2);
    C(1).SetLocalPlayerProperties({{"team", uint8_t(1)}});
    C(0).SetRoomProperties({{"expectedRealPlayersInRoom", int32_t(2)}});
    auto* unit = ViewOn(C(1).Instantiate("Unit", {}, glm::quat(1, 0, 0, 0)));
    ASSERT_NE(unit, nullptr);
    rig.Step(2);
    std::vector<RealtimeView*> copies{C(0).Views().Find(unit->ViewID()), unit, hostile.Views().Find(unit->ViewID())};
    ASSERT_TRUE(copies[0] && copies[2]);
    for (auto* v : copies) v->SetOwnership(OwnershipOption::Takeover);
    const size_t propertySets = Plugin().propertySets.size();

    EXPECT_TRUE(hostile.SetPlayerProperties(2, {{"team", uint8_t(2)}}));
    EXPECT_TRUE(hostile.SetRoomProperties({{"expectedRealPlayersInRoom", int32_t(9)}}));
    EXPECT_TRUE(hostile.RequestOwnership(*copies[2]));  // a take-over by someone other than the room owner
    rig.Step(2);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(C(i).Player(2)->properties.Find("team")->AsByte(), 1);
        EXPECT_EQ(C(i).CurrentRoom()->properties.Find("expectedRealPlayersInRoom")->AsInt32(), 2);
        EXPECT_EQ(copies[i]->OwnerActor(), 2);
    }
    EXPECT_EQ(Plugin().propertySets.size(), propertySets);  // the plugin never saw them

    // The hostile copy now thinks it owns the view and streams it; the others keep the owner's packets.
    auto* reader = copies[0]->gameObject()->GetComponent<Streamer>();
    rig.Step(30);
    const size_t fromOwner = reader->read.size();
    ASSERT_GT(fromOwner, 0u);
    reader->read.clear();
    unit->gameObject()->GetComponent<Streamer>()->next = 1000;
    copies[2]->gameObject()->GetComponent<Streamer>()->next = -1000;
    rig.World(0).ClearLogs();
    rig.Step(30);
    ASSERT_FALSE(reader->read.empty());
    for (int32_t v : reader->read) EXPECT_GE(v, 1000);
    EXPECT_TRUE(rig.World(0).HasLineContaining("dropped: not the view's owner"));

    // What a server that let them through would deliver is dropped by the clients themselves.
    rig.World(0).ClearLogs();
    RealtimeMessage props;
    props.kind = MessageKind::PropertiesChanged;
    props.sender = 3;
    props.actor = 2;
    props.properties = RealtimeTable{{"team", uint8_t(2)}};
    C(0).DispatchNow(props);
    props.actor = -1;
    props.properties = RealtimeTable{{"expectedRealPlayersInRoom", int32_t(9)}};
    C(0).DispatchNow(props);
    RealtimeMessage handOver;
    handOver.kind = MessageKind::Event;
    handOver.code = EventCode::Ownership;
    handOver.sender = 3;
    handOver.content = EventContent{{EventKey::ViewId, unit->ViewID()}, {EventKey::Owner, int32_t(3)}};
    C(0).DispatchNow(handOver);
    handOver.content = EventContent{{EventKey::ViewId, unit->ViewID()}, {EventKey::Owner, int32_t(3)}, {EventKey::Takeover, true}};
    C(0).DispatchNow(handOver);
    EXPECT_EQ(C(0).Player(2)->properties.Find("team")->AsByte(), 1);
    EXPECT_EQ(C(0).CurrentRoom()->properties.Find("expectedRealPlayersInRoom")->AsInt32(), 2);
    EXPECT_EQ(copies[0]->OwnerActor(), 2);
    EXPECT_EQ(rig.World(0).CountContaining(Engine::LogType::Warning, "dropped: not its own"), 2);
    EXPECT_EQ(rig.World(0).CountContaining(Engine::LogType::Warning, "refused"), 2);

    // The honest paths still work: the owner hands over, the room owner takes over.
    EXPECT_TRUE(C(1).TransferOwnership(*unit, 3));
    rig.Step(2);
    for (auto* v : copies) EXPECT_EQ(v->OwnerActor(), 3);
    EXPECT_TRUE(C(0).RequestOwnership(*copies[0]));
    rig.Step(2);
    for (auto* v : copies) EXPECT_EQ(v->OwnerActor(), 1);
}

TEST_P(RealtimeRoomTest, StreamsRunAtTheSerialisationRate) {
    JoinAll();
    for (int32_t rate : {20, 10, 30}) {
        SCOPED_TRACE(rate);
        auto* unit = ViewOn(C(0).Instantiate("Unit", {}, glm::quat(1, 0, 0, 0)));
        ASSERT_NE(unit, nullptr);
        C(0).SetSerializationRate(rate);
        rig.Step(2);
        auto* writer = unit->gameObject()->GetComponent<Streamer>();
        auto* reader = C(1).Views().Find(unit->ViewID())->gameObject()->GetComponent<Streamer>();
        writer->written.clear();
        reader->read.clear();
        reader->times.clear();
        rig.Step(60);  // one second at 60 frames per second
        EXPECT_EQ(static_cast<int32_t>(writer->written.size()), rate);
        // The reader sees the owner's values in order, at most the last one still in flight.
        ASSERT_GE(reader->read.size() + 1, writer->written.size());
        for (size_t k = 0; k < reader->read.size(); ++k) EXPECT_EQ(reader->read[k], writer->written[0] + int32_t(k));
        EXPECT_TRUE(std::is_sorted(reader->times.begin(), reader->times.end()));
        C(0).Destroy(*unit);
        rig.Step(2);
    }
}

TEST_P(RealtimeRoomTest, PausedIncomingQueueHoldsMessagesBack) {
    JoinAll();
    C(1).SetIncomingPaused(true);
    for (uint8_t code = 21; code <= 23; ++code) V(0).SendCall(code, RealtimeTarget::Others);
    rig.Step(5);
    EXPECT_TRUE(R(1).got.empty());
    EXPECT_EQ(R(2).Codes(), (std::vector<int>{21, 22, 23}));
    C(1).SetIncomingPaused(false);
    rig.Step(1);
    EXPECT_EQ(R(1).Codes(), (std::vector<int>{21, 22, 23}));

    // Pausing inside a receiver holds the rest of that frame's messages.
    R(2).got.clear();
    R(2).onCall = [&](uint8_t code, const RealtimeArgs&) {
        if (code == 31) C(2).SetIncomingPaused(true);
    };
    for (uint8_t code = 31; code <= 33; ++code) V(0).SendCall(code, RealtimeTarget::Others);
    rig.Step(3);
    EXPECT_EQ(R(2).Codes(), (std::vector<int>{31}));
    C(2).SetIncomingPaused(false);
    rig.Step(1);
    EXPECT_EQ(R(2).Codes(), (std::vector<int>{31, 32, 33}));
}

// A message is handled where it waits in the queue: what a handler does to the queue must neither
// count the message itself, nor drop or repeat it, nor touch the messages it leaves behind.
TEST_P(RealtimeRoomTest, AHandlerChangesTheQueueBehindItsOwnMessageOnly) {
    JoinAll();
    struct Case {
        const char* name;
        uint8_t trigger;
        std::function<void(RealtimeClient&)> act;
        std::vector<int> handled;  // at client 2, after the three calls and a few frames
    };
    const std::vector<Case> cases = {
        {"nothing", 41, [](RealtimeClient&) {}, {41, 42, 43}},
        {"pause", 51, [](RealtimeClient& c) { c.SetIncomingPaused(true); }, {51}},
        // Connecting again drops what was queued: the handled message is not among it.
        {"reconnect", 61,
         [](RealtimeClient& c) {
             c.Disconnect();
             ASSERT_TRUE(c.ConnectToRegion("sa", c.AppVersion()));
             EXPECT_EQ(c.PendingIncoming(), 0u);
         },
         {61}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        R(2).got.clear();
        std::vector<size_t> behind;
        R(2).onCall = [&](uint8_t code, const RealtimeArgs& args) {
            behind.push_back(C(2).PendingIncoming());
            if (code == k.trigger) k.act(C(2));
            // The message's own arguments are still whole after the handler's work.
            EXPECT_EQ(args.Int32(0), code);
        };
        for (uint8_t i = 0; i < 3; ++i) {
            const uint8_t code = static_cast<uint8_t>(k.trigger + i);
            V(0).SendCall(code, RealtimeTarget::Others, {static_cast<int32_t>(code)});
        }
        rig.Step(3);
        R(2).onCall = nullptr;
        EXPECT_EQ(R(2).Codes(), k.handled);
        // The calls arrive together: each handler sees one message fewer behind it.
        for (size_t i = 1; i < behind.size(); ++i) EXPECT_EQ(behind[i - 1], behind[i] + 1);
        C(2).SetIncomingPaused(false);
        rig.Step(2);
    }
}

// A receiver that calls its own view from inside a call: the inner call reaches every receiver,
// and the outer one goes on to the receivers after it, for a call from a peer and a local one.
TEST_P(RealtimeRoomTest, ACallMadeInsideACallReachesEveryReceiverOfBoth) {
    JoinAll();
    Engine::GameObject* go = V(2).gameObject();
    auto* second = go->AddComponent<Recorder>();
    R(2).onCall = [&](uint8_t code, const RealtimeArgs&) {
        if (code == 70 || code == 72) V(2).SendCall(static_cast<uint8_t>(code + 1), RealtimeTarget::LocalOnly);
    };
    V(0).SendCall(70, RealtimeTarget::Others);
    rig.Step(2);
    V(2).SendCall(72, RealtimeTarget::LocalOnly);
    R(2).onCall = nullptr;
    EXPECT_EQ(R(2).Codes(), (std::vector<int>{70, 71, 72, 73}));
    EXPECT_EQ(second->Codes(), (std::vector<int>{71, 70, 73, 72}));
}

TEST_P(RealtimeRoomTest, ScriptedLatencyAndLossPerLink) {
    JoinAll();
    rig.ScriptLink(0, 1, LinkScript{0.1, 0.0, 0});
    V(0).SendCall(41, RealtimeTarget::Others);
    rig.Step(1);
    EXPECT_EQ(R(2).Codes(), (std::vector<int>{41}));
    rig.Step(4);
    EXPECT_TRUE(R(1).got.empty());  // 5 frames < 0.1 s
    rig.Step(3);
    EXPECT_EQ(R(1).Codes(), (std::vector<int>{41}));

    // A later message on a faster link never overtakes an earlier one.
    V(0).SendCall(42, RealtimeTarget::Others);
    rig.Step(1);
    rig.ScriptLink(0, 1, LinkScript{0.0, 0.0, 0});
    V(0).SendCall(43, RealtimeTarget::Others);
    rig.Step(10);
    EXPECT_EQ(R(1).Codes(), (std::vector<int>{41, 42, 43}));

    // Loss drops unreliable stream updates only: calls on the lossy link still arrive.
    auto* unit = ViewOn(C(0).Instantiate("Unit", {}, glm::quat(1, 0, 0, 0)));
    ASSERT_NE(unit, nullptr);
    rig.Step(2);
    auto* lossy = C(1).Views().Find(unit->ViewID())->gameObject()->GetComponent<Streamer>();
    auto* clean = C(2).Views().Find(unit->ViewID())->gameObject()->GetComponent<Streamer>();
    lossy->read.clear();
    clean->read.clear();
    rig.ScriptLink(0, 1, LinkScript{0.0, 0.5, 2});
    R(1).got.clear();
    V(0).SendCall(44, RealtimeTarget::Others);
    rig.Step(61);
    EXPECT_EQ(R(1).Codes(), (std::vector<int>{44}));
    ASSERT_GE(clean->read.size(), 20u);
    // Two dropped outright, then every second one of the rest.
    EXPECT_EQ(lossy->read.size(), (clean->read.size() - 2 + 1) / 2);
}

TEST_P(RealtimeRoomTest, ServerClockIsSharedAndStampedInMilliseconds) {
    JoinAll();
    rig.Step(30);
    // One clock for the room: across processes, as the service last told each client plus its own
    // time since (a frame at most, in lockstep).
    EXPECT_NEAR(C(0).ServerTime(), C(2).ServerTime(), 0.05);
    EXPECT_EQ(C(1).ServerTimestamp(), static_cast<int32_t>(std::floor(C(1).ServerTime() * 1000.0)));
    V(0).SendCall(70, RealtimeTarget::Others);
    const int32_t sentStamp = C(0).ServerTimestamp();
    int32_t receivedStamp = 0;
    R(1).onCall = [&](uint8_t, const RealtimeArgs& a) { receivedStamp = a.Info().stamp; };
    rig.Step(2);
    EXPECT_EQ(receivedStamp, sentStamp);
    EXPECT_EQ(RealtimeHub::Stamp(2147483.648), INT32_MIN);  // wraps round in 32 bits
}

// The stamp is the server clock's milliseconds rounded down, wrapping round in 32 bits, for any
// clock a peer may send: at the wrap, below zero, far out (where the short way ends) and not finite.
TEST(RealtimeHubStamp, MillisecondsWrapInThirtyTwoBitsForAnyClock) {
    const auto byDefinition = [](double seconds) -> int32_t {
        const double ms = std::floor(seconds * 1000.0);
        if (!std::isfinite(ms)) return 0;
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(std::fmod(ms, 4294967296.0))));
    };
    const double kInf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<double, int32_t>> known = {
        {0.0, 0}, {0.0004, 0}, {1.2345, 1234}, {-0.0004, -1}, {-1.0, -1000}, {2147483.647, INT32_MAX},
        {2147483.648, INT32_MIN}, {4294967.296, 0}, {4294967.297, 1}, {-2147483.649, INT32_MAX}, {kInf, 0},
        {-kInf, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& [seconds, stamp] : known) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(RealtimeHub::Stamp(seconds), stamp);
    }
    for (double seconds : {4611686018427387.0, 4611686018427388.0, -4611686018427388.0, 9.3e15, -9.3e15, 1e18, 1e300,
                           -1e300, std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(RealtimeHub::Stamp(seconds), byDefinition(seconds));
    }
}

struct Malformed {
    const char* name;
    EventContent content;
    const char* logged;
};

TEST_P(RealtimeRoomTest, MalformedIncomingCallsAreDroppedAndLoggedWithTheSender) {
    JoinAll();
    auto good = [](RealtimeList args) {
        return RemoteCall{kSceneView, 0, 0, 50, std::move(args)}.Encode();
    };
    const std::vector<Malformed> cases = {
        {"view id as text", {{0, std::string("7")}, {2, int32_t(0)}, {5, uint8_t(1)}}, "malformed call from actor 0"},
        {"no code", {{0, kSceneView}, {2, int32_t(0)}}, "key 5 missing"},
        {"arguments not a list", {{0, kSceneView}, {2, int32_t(0)}, {5, uint8_t(1)}, {4, int32_t(3)}}, "key 4"},
        {"prefix of the wrong type", {{0, kSceneView}, {1, int32_t(2)}, {2, int32_t(0)}, {5, uint8_t(1)}}, "key 1"},
        {"unknown view", {{0, int32_t(999)}, {2, int32_t(0)}, {5, uint8_t(1)}}, "unknown view 999 from actor 0"},
        {"other level prefix", {{0, kSceneView}, {1, int16_t(3)}, {2, int32_t(0)}, {5, uint8_t(1)}}, "level prefix 3"},
        {"mistyped arguments", good({std::string("x"), int32_t(1)}), "malformed call 50 on view 7 from actor 0"},
        {"short arguments", good({int32_t(1)}), "argument 1 missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecords();
        rig.World(1).ClearLogs();
        rig.RaiseFromPlugin("arena", EventCode::Call, c.content);
        rig.Step(2);
        for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(R(i).got.empty());
        EXPECT_TRUE(rig.World(1).HasLineContaining(c.logged));
    }
    // A well-formed call from the plugin goes through with actor 0 as its sender.
    rig.CallFromPlugin("arena", kSceneView, 50, {int32_t(1), std::string("ok")});
    rig.Step(2);
    ASSERT_EQ(R(1).got.size(), 1u);
    EXPECT_EQ(R(1).got[0].sender, 0);
}

// Readers predict poses from a stream's age: one sent at no time, or far from the server clock, is
// dropped before it reaches them.
TEST_P(RealtimeRoomTest, StreamsSentFarFromTheServerClockAreDropped) {
    JoinAll();
    auto* unit = ViewOn(C(1).Instantiate("Unit", {}, glm::quat(1, 0, 0, 0)));
    ASSERT_NE(unit, nullptr);
    rig.Step(2);
    RealtimeView* copy = C(0).Views().Find(unit->ViewID());
    ASSERT_NE(copy, nullptr);
    auto* reader = copy->gameObject()->GetComponent<Streamer>();
    reader->read.clear();
    auto stream = [&](double time, int32_t value) {
        RealtimeMessage msg;
        msg.kind = MessageKind::Event;
        msg.code = EventCode::Stream;
        msg.sender = 2;
        msg.content = EventContent{{EventKey::ViewId, unit->ViewID()},
                                   {EventKey::Values, RealtimeList{value}},
                                   {EventKey::Time, time}};
        C(0).DispatchNow(msg);
    };
    rig.World(0).ClearLogs();
    const double now = C(0).ServerTime();
    stream(std::numeric_limits<double>::quiet_NaN(), 1);
    stream(std::numeric_limits<double>::infinity(), 2);
    stream(now + RealtimeClient::kMaxStreamSkew + 1, 3);
    stream(now - RealtimeClient::kMaxStreamSkew - 1, 4);
    stream(now - 0.05, 5);
    EXPECT_EQ(reader->read, (std::vector<int32_t>{5}));
    EXPECT_EQ(rig.World(0).CountContaining(Engine::LogType::Error,
                                           "stream of view " + std::to_string(unit->ViewID()) + " from actor 2 dropped: sent at"),
              4);
}

TEST_P(RealtimeRoomTest, PluginAnswersCallsAddressedToIt) {
    // Echo to the sender only, with the sender's actor as the first argument.
    rig.AttachPlugin(PluginScript::Echo);
    JoinAll();
    V(2).SendCall(8, RealtimeTarget::Plugin, {int32_t(15100)});
    rig.Step(3);
    ASSERT_EQ(R(2).got.size(), 1u);
    EXPECT_EQ(R(2).got[0].sender, 0);
    EXPECT_EQ(R(2).got[0].args, (RealtimeList{int32_t(3), int32_t(15100)}));
    EXPECT_TRUE(R(0).got.empty() && R(1).got.empty());
}

class RealtimeJoin : public ::testing::TestWithParam<std::string> {
protected:
    RealtimeJoin() : rigPtr(MakeRig(GetParam())), rig(*rigPtr) {}
    void SetUp() override { ASSERT_TRUE(rig.Ready()) << "the " << rig.Name() << " backend did not start"; }
    std::unique_ptr<RoomRig> rigPtr;
    RoomRig& rig;
};

TEST_P(RealtimeJoin, FailuresCarryTheirErrorCodes) {
    rig.SetAppVersion("0.1");
    for (int i = 0; i < 5; ++i) rig.AddClient();
    rig.Client(3).SetAuthUserId("p1");
    RoomOptions single;
    single.maxPlayers = 1;
    ASSERT_TRUE(rig.ConnectAndJoin(0, "full", single));
    ASSERT_TRUE(rig.ConnectAndJoin(1, "closed"));
    rig.SetRoomOpen("closed", false);
    ASSERT_TRUE(rig.ConnectAndJoin(3, "rejoin"));
    auto& c = rig.Client(2);
    c.SetAuthUserId("p1");
    ASSERT_TRUE(c.ConnectToRegion("sa", "0.1"));
    rig.Step(3);
    std::vector<std::pair<std::string, int16_t>> failures;
    c.callbacks.roomJoinFailed.Add([&](int16_t code, const std::string&) { failures.emplace_back("join", code); }).Detach();
    c.callbacks.roomCreationFailed.Add([&](int16_t code, const std::string&) { failures.emplace_back("create", code); }).Detach();
    c.callbacks.randomJoinFailed.Add([&](int16_t code, const std::string&) { failures.emplace_back("random", code); }).Detach();

    struct Case {
        std::function<bool()> request;
        std::pair<std::string, int16_t> expected;
    };
    const std::vector<Case> cases = {
        {[&] { return c.JoinRoom("nowhere"); }, {"join", RoomError::RoomNotFound}},
        {[&] { return c.JoinRoom("full"); }, {"join", RoomError::RoomFull}},
        {[&] { return c.JoinOrCreateRoom("closed"); }, {"join", RoomError::RoomClosed}},
        {[&] { return c.CreateRoom("full"); }, {"create", RoomError::RoomAlreadyExists}},
        {[&] { return c.JoinRandomRoom(); }, {"random", RoomError::NoRandomMatch}},
        {[&] { return c.JoinRoom("rejoin"); }, {"join", int16_t(32746)}},
    };
    for (const auto& k : cases) {
        failures.clear();
        ASSERT_TRUE(k.request());
        rig.Step(2);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0], k.expected);
        EXPECT_EQ(c.State(), ClientState::ConnectedToMaster);  // free to try again
    }

    std::vector<DisconnectCause> refused;
    rig.Client(4).callbacks.failedToConnect.Add([&](DisconnectCause cause) { refused.push_back(cause); }).Detach();
    ASSERT_TRUE(rig.Client(4).ConnectToRegion("sa", "0.2"));
    rig.Step(2);
    EXPECT_EQ(refused, (std::vector<DisconnectCause>{DisconnectCause::InvalidVersion}));
    EXPECT_EQ(rig.Client(4).State(), ClientState::Disconnected);
    size_t connected = 0;
    for (size_t i = 0; i < rig.Count(); ++i) connected += rig.Client(i).IsConnected() ? 1 : 0;
    EXPECT_EQ(connected, 4u);
}

// Room options bind those who come later: a closed room takes nobody after its creator, an invisible
// one only those who know its name.
TEST_P(RealtimeJoin, OptionsOfARoomBindThoseWhoComeLater) {
    for (int i = 0; i < 3; ++i) rig.AddClient();
    RoomOptions closed;
    closed.isOpen = false;
    RoomOptions hidden;
    hidden.isVisible = false;
    hidden.maxPlayers = 2;
    hidden.properties = RealtimeTable{{"mode", int32_t(3)}};
    ASSERT_TRUE(rig.ConnectAndJoin(0, "closed", closed));
    EXPECT_TRUE(rig.Client(0).IsRoomOwner());
    ASSERT_TRUE(rig.ConnectAndJoin(1, "hidden", hidden));
    auto& c = rig.Client(2);
    ASSERT_TRUE(c.ConnectToRegion("sa", RoomRig::kAppVersion));
    rig.Step(3);
    std::vector<int16_t> failures;
    c.callbacks.roomJoinFailed.Add([&](int16_t code, const std::string&) { failures.push_back(code); }).Detach();
    c.callbacks.randomJoinFailed.Add([&](int16_t code, const std::string&) { failures.push_back(code); }).Detach();
    ASSERT_TRUE(c.JoinRandomRoom());
    rig.Step(2);
    ASSERT_TRUE(c.JoinRoom("closed"));
    rig.Step(2);
    EXPECT_EQ(failures, (std::vector<int16_t>{RoomError::NoRandomMatch, RoomError::RoomClosed}));
    ASSERT_TRUE(c.JoinRoom("hidden"));
    ASSERT_TRUE(rig.StepUntil([&] { return c.InRoom(); }, 10));
    const RealtimeRoom* room = c.CurrentRoom();
    EXPECT_EQ(room->name, "hidden");
    EXPECT_FALSE(room->options.isVisible);
    EXPECT_EQ(room->options.maxPlayers, 2);
    EXPECT_EQ(room->properties, hidden.properties);
    EXPECT_EQ(room->PlayerCount(), 2u);
    EXPECT_EQ(c.LocalActor(), 2);
}

INSTANTIATE_TEST_SUITE_P(Hub, RealtimeRoomTest, ::testing::Values("hub"), BackendName);
INSTANTIATE_TEST_SUITE_P(Service, RealtimeRoomTest, ::testing::Values("service"), BackendName);
INSTANTIATE_TEST_SUITE_P(Hub, RealtimeJoin, ::testing::Values("hub"), BackendName);
INSTANTIATE_TEST_SUITE_P(Service, RealtimeJoin, ::testing::Values("service"), BackendName);

}  // namespace

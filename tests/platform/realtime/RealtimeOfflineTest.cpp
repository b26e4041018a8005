/*
 * Checks how a client behaves without a hub serving it: in offline mode, where a room, its calls
 * and its properties are handled locally, and after the hub it was using has been destroyed.
 * Offline tests read most results straight after the call, without stepping the world, because the
 * effects must happen inside the call itself. The hub test steps frames between requests instead.
 * A last test compares a view's observer list with the components on its object.
 */
#include <gtest/gtest.h>

#include "RealtimeFixture.h"

using namespace RealtimeTesting;

namespace {

TEST(RealtimeOffline, RoomsAtOnceLocalOwnerAndThePluginCounterpart) {
    Testing::TestWorld tw;
    UsePrefabs(tw);
    auto& client = RealtimeClient::Of(tw.world());
    RealtimeView& view = AddSceneView(tw, 3);
    Recorder& rec = *view.gameObject()->GetComponent<Recorder>();
    // The callbacks are added before offline mode is switched on, since no frame runs between that
    // call and the check of the order below.
    std::vector<std::string> seen;
    client.callbacks.connectedToMaster.Add([&] { seen.push_back("master"); }).Detach();
    client.callbacks.roomCreated.Add([&] { seen.push_back("created"); }).Detach();
    client.callbacks.joinedRoom.Add([&] { seen.push_back("joined"); }).Detach();

    client.SetOfflineMode(true);
    ASSERT_TRUE(client.JoinRandomRoom());
    EXPECT_EQ(seen, (std::vector<std::string>{"master", "created", "joined"}));
    EXPECT_TRUE(client.InRoom());
    EXPECT_EQ(client.LocalActor(), 1);
    EXPECT_TRUE(client.IsRoomOwner());
    EXPECT_TRUE(view.IsMine());

    // Collects what the offline counterpart receives as pairs of call code and sender. One entry
    // of {8, 1} is expected at the end, so the nine other targets must not reach it.
    std::vector<std::pair<int, int32_t>> pluginGot;
    client.SetOfflinePlugin([&](uint8_t code, const RealtimeArgs& args) {
        pluginGot.emplace_back(code, args.Sender());
        EXPECT_EQ(args.Int32(0), 15100);
    });
    std::vector<RealtimeTarget> hooked;
    client.outgoingCall.Add([&](RealtimeView&, uint8_t, RealtimeTarget t, int32_t, const RealtimeList&) { hooked.push_back(t); }).Detach();

    // Each runs here at once exactly once, or nowhere.
    const std::vector<std::pair<RealtimeTarget, size_t>> cases = {
        {RealtimeTarget::All, 1},          {RealtimeTarget::Others, 0},          {RealtimeTarget::AllKept, 1},
        {RealtimeTarget::OthersKept, 0},   {RealtimeTarget::AllViaServer, 1},    {RealtimeTarget::AllViaServerKept, 1},
        {RealtimeTarget::SenderViaServer, 1}, {RealtimeTarget::RoomOwner, 1},   {RealtimeTarget::LocalOnly, 1},
        {RealtimeTarget::Plugin, 0},
    };
    // Plugin has to stay the last case, because the check on the last hooked target depends on it.
    for (const auto& [target, runs] : cases) {
        SCOPED_TRACE(std::string(kRealtimeTargetNames[static_cast<int>(target)]));
        rec.got.clear();
        ASSERT_TRUE(view.SendCall(8, target, {int32_t(15100)}));
        EXPECT_EQ(rec.got.size(), runs);
        // Counting again after two frames catches a call that is delivered late or twice.
        // AllViaServer, for example, must have run once before the step and still only once after
        // it.
        tw.Step(2);
        EXPECT_EQ(rec.got.size(), runs);
    }
    EXPECT_EQ(pluginGot, (std::vector<std::pair<int, int32_t>>{{8, 1}}));
    // The hook fires for calls that run nowhere too: Others has no receiver in a room of one, yet
    // it counts among the ten.
    EXPECT_EQ(hooked.size(), cases.size());
    EXPECT_EQ(hooked.back(), RealtimeTarget::Plugin);

    std::vector<RealtimeTable> props;
    client.callbacks.playerPropertiesChanged.Add([&](const RealtimePlayer&, const RealtimeTable& t) { props.push_back(t); }).Detach();
    EXPECT_TRUE(client.SetLocalPlayerProperties({{"team", uint8_t(1)}}));
    // The change is reported before the setter returns, as no step comes in between.
    EXPECT_EQ(props.size(), 1u);
    auto* unit = ViewOn(client.Instantiate("Unit", {}, glm::quat(1, 0, 0, 0)));
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->IsMine());

    bool left = false;
    client.callbacks.leftRoom.Add([&] { left = true; }).Detach();
    EXPECT_TRUE(client.LeaveRoom());
    EXPECT_TRUE(left);
    EXPECT_FALSE(client.InRoom());
}

TEST(RealtimeOffline, PluginCallWithoutCounterpartIsDroppedWithAWarning) {
    Testing::TestWorld tw;
    auto& client = RealtimeClient::Of(tw.world());
    RealtimeView& view = AddSceneView(tw, 3);
    client.SetOfflineMode(true);
    client.JoinRandomRoom();
    // Nothing has called SetOfflinePlugin in this world, so the call has nowhere to go and only
    // the log line shows it.
    view.SendCall(14, RealtimeTarget::Plugin, {std::string("p1"), true});
    EXPECT_TRUE(tw.HasLineContaining("no offline plugin registered"));
    EXPECT_FALSE(client.ConnectToRegion("sa", "0.1"));  // offline: no connection to make
}

}  // namespace

namespace {

TEST(RealtimeHubLifetime, ClientsOutlivingTheHubAreToldItWentAway) {
    auto hub = std::make_unique<RealtimeHub>();
    Testing::TestWorld tw;
    auto& client = RealtimeClient::Of(tw.world());
    client.UseHub(hub.get());
    ASSERT_TRUE(client.ConnectToRegion("sa", "0.1"));
    tw.Step(2);
    ASSERT_TRUE(client.JoinOrCreateRoom("arena"));
    tw.Step(2);
    ASSERT_TRUE(client.InRoom());
    std::vector<DisconnectCause> causes;
    client.callbacks.connectionFailed.Add([&](DisconnectCause c) { causes.push_back(c); }).Detach();
    // The hub dies while the client is still in its room. The client must report that as one
    // ServiceUnavailable failure, not one per frame, and must also leave the room.
    hub.reset();
    client.UseHub(nullptr);
    tw.Step(2);
    EXPECT_EQ(causes, (std::vector<DisconnectCause>{DisconnectCause::ServiceUnavailable}));
    EXPECT_FALSE(client.InRoom());
    EXPECT_FALSE(client.ConnectToRegion("sa", "0.1"));  // no service to connect to
}

// The view's observers follow its object's components as they come and go, in component order.
TEST(RealtimeOffline, ObserversFollowTheObjectsComponents) {
    Testing::TestWorld tw;
    RealtimeView& view = AddSceneView(tw, 4);
    Engine::GameObject* go = view.gameObject();
    // Builds the reference list afresh on each call by walking the components in order, so it does
    // not rely on the view's own bookkeeping.
    auto expected = [go] {
        std::vector<IStreamObserver*> out;
        for (const auto& c : go->components())
            if (auto* o = dynamic_cast<IStreamObserver*>(c.get())) out.push_back(o);
        return out;
    };
    // The object holds only a view and a Recorder here, and neither is a stream observer, so both
    // lists are empty.
    EXPECT_EQ(view.Observers(), expected());
    auto* first = go->AddComponent<Streamer>();
    EXPECT_EQ(view.Observers(), (std::vector<IStreamObserver*>{first}));
    auto* second = go->AddComponent<Streamer>();
    EXPECT_EQ(view.Observers(), expected());
    EXPECT_EQ(view.Observers().size(), 2u);
    // Removing the earlier of two observers shows that the right entry goes and that the later one
    // stays listed.
    tw.world().DestroyImmediate(first);
    EXPECT_EQ(view.Observers(), (std::vector<IStreamObserver*>{second}));
    tw.world().DestroyImmediate(second);
    EXPECT_TRUE(view.Observers().empty());
    // Adds a component that is not an observer ahead of one that is, after the list has run empty:
    // only the Streamer may appear.
    go->AddComponent<Recorder>();
    auto* third = go->AddComponent<Streamer>();
    EXPECT_EQ(view.Observers(), (std::vector<IStreamObserver*>{third}));
}

}  // namespace

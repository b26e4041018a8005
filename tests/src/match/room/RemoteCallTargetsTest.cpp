/*
 * Three clients in room "m" each hold a view with the same ID, and the tests send one call at a
 * time through it to see who runs it, and when. Deliveries are counted from the log behind each
 * view, once before the hub is stepped and again after, which separates calls run at once from
 * calls that wait for the server. The second test reads the sender that arrives with a call and
 * feeds it to SenderRules.
 */
#include <gtest/gtest.h>

#include "MatchRealtimeFixture.h"
#include "match/room/SenderRules.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/realtime/RealtimeClient.h"
#include "support/ScriptedPlugin.h"
#include "support/TestHub.h"

using namespace MatchTesting;
using namespace Quillory::Match;
using Realtime::RealtimeTarget;

namespace {

constexpr int32_t kView = 9;
constexpr uint8_t kShoot = Code(RealtimeRpcCode::ShootRPC);

class RemoteCallTargetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.AttachPlugin();
        for (int i = 0; i < 3; ++i) Add();
        for (size_t i = 0; i < 3; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "m"));
        rig.Step(2);
    }
    // Views are pushed in client order, so views[i] always belongs to client i of the rig. Got and
    // Send rely on that.
    void Add() { views.push_back(&AddLoggedView(rig.AddClient(), kView)); }
    size_t Got(size_t i) { return LogOf(*views[i]).got.size(); }
    void Send(size_t from, RealtimeTarget t) {
        Engine::World::Scope s(rig.World(from).world());
        views[from]->SendCall(kShoot, t, {std::string("w")});
    }

    Testing::TestHub rig;
    std::vector<Realtime::RealtimeView*> views;
};

TEST_F(RemoteCallTargetsTest, AllRunsAtOnceRelayedOnEchoLocalOnlyByTheHookKeptReplayedToLateJoiner) {
    int hooked = 0;
    rig.Client(1).outgoingCall.Add(
        [&](Realtime::RealtimeView&, uint8_t, RealtimeTarget, int32_t, const Realtime::RealtimeList&) { ++hooked; }).Detach();

    Send(1, RealtimeTarget::All);
    EXPECT_EQ(Got(1), 1u);
    // No step has run yet, so only the sender has the call.
    EXPECT_EQ(Got(0) + Got(2), 0u);
    rig.Step(2);
    EXPECT_EQ(Got(0) + Got(2), 2u);

    Send(1, RealtimeTarget::AllViaServer);
    EXPECT_EQ(Got(1), 1u);  // only when the server echoes it
    rig.Step(2);
    EXPECT_EQ(Got(1), 2u);

    Send(1, RealtimeTarget::LocalOnly);
    rig.Step(2);
    EXPECT_EQ(Got(1), 3u);
    // Two clients got the All call and the AllViaServer call, 2 + 2 = 4. LocalOnly added nothing
    // for them.
    EXPECT_EQ(Got(0) + Got(2), 4u);
    // The hook fires once per send by client 1, even for LocalOnly, which never leaves the client.
    EXPECT_EQ(hooked, 3);
    EXPECT_TRUE(rig.Plugin("m")->calls.empty());

    Send(1, RealtimeTarget::Plugin);
    Send(2, RealtimeTarget::OthersKept);
    rig.Step(2);
    // Only the Plugin target reaches the plugin. The OthersKept call sent beside it does not raise
    // the count.
    EXPECT_EQ(rig.Plugin("m")->calls.size(), 1u);

    Add();
    ASSERT_TRUE(rig.ConnectAndJoin(3, "m"));
    rig.Step(2);
    ASSERT_EQ(Got(3), 1u);  // the kept call, with its true sender
    // Client index 2 sent the kept call, and its actor number is 3. The replay does not put the
    // server or the room owner in its place.
    EXPECT_EQ(LogOf(*views[3]).got[0].sender, 3);
}

TEST_F(RemoteCallTargetsTest, SenderRulesUseTheTrueSender) {
    std::vector<std::pair<bool, bool>> seen;  // (from owner, from plugin)
    Engine::World::Scope s(rig.World(2).world());
    // Sits on the same object as client 2's view and receives its calls, so the rules can be asked
    // while the real arguments are at hand.
    struct Probe : Engine::Behaviour, Realtime::IRemoteCallReceiver {
        std::function<void(const Realtime::RealtimeArgs&)> fn;
        bool OnEventFired(uint8_t, const Realtime::RealtimeArgs& a) override {
            fn(a);
            return true;
        }
    };
    auto* probe = views[2]->gameObject()->AddComponent<Probe>();
    probe->fn = [&](const Realtime::RealtimeArgs& a) {
        seen.emplace_back(SenderRules::FromOwner(*views[2], a), SenderRules::FromPlugin(rig.Client(2), a));
    };
    Send(0, RealtimeTarget::Others);  // the room owner owns the scene view
    Send(1, RealtimeTarget::Others);
    rig.Step(2);
    // Actor 1 owns the scene view and actor 2 does not. Neither call counts as the plugin's.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}}));
}

}  // namespace

#include <gtest/gtest.h>

#include <limits>

#include "MatchRealtimeFixture.h"
#include "match/room/OfflineServerRelay.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/realtime/RealtimeClient.h"

using namespace MatchTesting;
using namespace Quillory::Match;
using Realtime::RealtimeArgs;
using Realtime::RealtimeClient;
using Realtime::RealtimeList;
using Realtime::RealtimeTarget;

namespace {

class OfflineServerRelayTest : public ::testing::Test {
protected:
    void SetUp() override {
        client.SetOfflineMode(true);
        ASSERT_TRUE(client.JoinRandomRoom());
        OfflineServerRelay::Links links;
        links.currentMode = [this] { return mode; };
        links.handleCallToPlugin = [this](uint8_t code, const RealtimeArgs&) { plugin.push_back(code); };
        links.createPickableLocally = [this](int32_t id, int32_t, glm::vec3 a, glm::vec3 b) {
            EXPECT_EQ(a, b);
            local.push_back(id);
        };
        relay = std::make_unique<OfflineServerRelay>(client, links);
        relay->Begin();
    }
    std::vector<int32_t> BroadcastIds(uint8_t code) {
        std::vector<int32_t> ids;
        for (const auto& g : LogOf(view).got) {
            if (g.code == code) ids.push_back(g.args.at(0).AsInt32());
        }
        return ids;
    }
    void Throw() { view.SendCall(Code(RealtimeRpcCode::ThrowPickableRPC), RealtimeTarget::Plugin, {int32_t(2), glm::vec3(1, 0, 2)}); }

    Testing::TestWorld tw;
    RealtimeClient& client = RealtimeClient::Of(tw.world());
    Realtime::RealtimeView& view = AddLoggedView(tw, 5);
    GameMode mode = GameMode::GemsGrab;
    std::vector<int> plugin;
    std::vector<int32_t> local;
    std::unique_ptr<OfflineServerRelay> relay;
};

TEST_F(OfflineServerRelayTest, ThrowsOutsideBattleRoyaleGetIdsOneTwoThreeBroadcastToAll) {
    for (int i = 0; i < 3; ++i) Throw();
    EXPECT_EQ(BroadcastIds(4), (std::vector<int32_t>{1, 2, 3}));
    const auto& last = LogOf(view).got.back().args;
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[1].AsInt32(), 2);
    EXPECT_EQ(last[2].AsVector3(), glm::vec3(1, 0, 2));

    view.SendCall(Code(RealtimeRpcCode::CollectPickableRPC), RealtimeTarget::Plugin, {int32_t(2), std::string("p1"), true});
    ASSERT_EQ(LogOf(view).got.back().code, 5);
    EXPECT_EQ(LogOf(view).got.back().args.size(), 2u);  // only pickable id and player id
    EXPECT_TRUE(plugin.empty());
}

TEST_F(OfflineServerRelayTest, TutorialCreatesLocallyAndDoesNotSwallowTheNextCall) {
    mode = GameMode::FirstStepsTutorial;
    Throw();
    Throw();
    EXPECT_EQ(local, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(BroadcastIds(4).empty());
    // The next call from elsewhere is not taken for the relay's own.
    view.SendCall(Code(RealtimeRpcCode::CollectPickableRPC), RealtimeTarget::Plugin, {int32_t(1), std::string("p")});
    EXPECT_EQ(BroadcastIds(5), (std::vector<int32_t>{1}));
}

TEST_F(OfflineServerRelayTest, MalformedThrowIsDroppedWithoutUsingAnId) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (GameMode m : {GameMode::GemsGrab, GameMode::FirstStepsTutorial}) {
        mode = m;
        for (const RealtimeList& args : {RealtimeList{std::string("x")}, RealtimeList{int32_t(2), glm::vec3(nan, 0, 0)},
                                         RealtimeList{int32_t(2), glm::vec3(0, -inf, 0)}}) {
            tw.ClearLogs();
            view.SendCall(Code(RealtimeRpcCode::ThrowPickableRPC), RealtimeTarget::Plugin, args);
            EXPECT_TRUE(tw.HasLineContaining("ThrowPickableRPC: wrong parameters"));
        }
    }
    EXPECT_TRUE(local.empty()) << "nothing made on the spot at no point";
    mode = GameMode::GemsGrab;
    Throw();
    EXPECT_EQ(BroadcastIds(4), (std::vector<int32_t>{1}));
}

TEST_F(OfflineServerRelayTest, BattleRoyaleModesHandThePluginCodesToThePluginMode) {
    for (GameMode m : {GameMode::BattleRoyale, GameMode::BattleRoyaleTraining}) {
        mode = m;
        plugin.clear();
        for (int code = 0; code <= 41; ++code) {
            if (!IsKnownRpcCode(static_cast<uint8_t>(code))) continue;
            view.SendCall(static_cast<uint8_t>(code), RealtimeTarget::Others, {int32_t(0)});
        }
        view.SendCall(Code(RealtimeRpcCode::RespawnRPC), RealtimeTarget::LocalOnly, {int32_t(0)});
        EXPECT_EQ(plugin, (std::vector<int>{4, 5, 8, 14, 15, 22, 26, 27, 28}));
    }
    EXPECT_TRUE(BroadcastIds(4).empty());  // the relay itself answers nothing here
}

TEST_F(OfflineServerRelayTest, LocalDeliveryAndStoppedRelayAreIgnored) {
    view.SendCall(Code(RealtimeRpcCode::ThrowPickableRPC), RealtimeTarget::LocalOnly, {int32_t(2), glm::vec3(0)});
    EXPECT_EQ(LogOf(view).got.size(), 1u);  // the local delivery itself, nothing relayed
    relay->Stop();
    Throw();
    EXPECT_EQ(relay->LastPickableId(), 0);
}

// Answers a relayed pickable call by asking the plugin something of its own, as a handler may.
class Answerer : public Engine::Behaviour, public Realtime::IRemoteCallReceiver {
public:
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs&) override {
        if (code == Code(RealtimeRpcCode::ThrowPickableRPC)) {
            GetComponent<Realtime::RealtimeView>()->SendCall(Code(RealtimeRpcCode::PlayerIsReadyToStartRPC),
                                                             RealtimeTarget::Others, {std::string("p"), true});
        }
        return true;
    }
};

TEST_F(OfflineServerRelayTest, ACallSentWhileTheRelaysOwnSendIsDeliveredStillReachesThePluginMode) {
    mode = GameMode::BattleRoyaleTraining;
    view.gameObject()->AddComponent<Answerer>();
    relay->SendToAll(view, Code(RealtimeRpcCode::ThrowPickableRPC), RealtimeTarget::All, -1,
                     {int32_t(1), int32_t(2), glm::vec3(0)});
    // The nested call is the game's and goes to the plugin mode; the relay's own send does not.
    EXPECT_EQ(plugin, (std::vector<int>{14}));
    // After it, the next call is not mistaken for the relay's own either.
    Throw();
    EXPECT_EQ(plugin, (std::vector<int>{14, 4}));
}

}  // namespace

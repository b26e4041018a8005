#include <gtest/gtest.h>

#include "net/AuthorizationState.h"
#include "net/LogController.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "platform/websocket/SocketIoManager.h"
#include "support/DevServer.h"
#include "support/TestWorld.h"

using Engine::Json;
using Quillory::AuthorizationState;
using Quillory::SocketAttachments;
using Quillory::SocketPayload;
using Quillory::WebSocketCallback;
using Quillory::WebSocketCallbacks;
using Quillory::WebSocketManager;

namespace {

SocketPayload Payload(Json j = Json::object()) { return std::make_shared<Json>(std::move(j)); }

class WebSocketManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        manager = &WebSocketManager::EnsureInstance();
        manager->SetUrl(server.Url());
    }

    void Open(bool authorized = true) {
        if (authorized) AuthorizationState::Current().EnterAuthorized();
        manager->Connect();
        ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return manager->IsOpen(); }));
    }

    bool Until(const std::function<bool()>& pred) { return Testing::StepRealtimeUntil(tw, pred); }

    // Records every persistent dispatch of `name`: data (or null) and whether a request matched.
    std::vector<std::pair<Json, bool>>& Record(const std::string& name) {
        auto& list = seen[name];
        WebSocketCallbacks::AddCallback(name, WebSocketCallback([&list](const Json* d, const SocketPayload& r,
                                                                        const SocketAttachments&) {
                                            list.emplace_back(d ? *d : Json(), r != nullptr);
                                        }));
        return list;
    }

    Testing::TestWorld tw;
    Testing::DevServer server;
    WebSocketManager* manager = nullptr;
    std::map<std::string, std::vector<std::pair<Json, bool>>> seen;
};

TEST_F(WebSocketManagerTest, RequestIdsCountEverySendAttemptAcrossReconnects) {
    auto early = Payload();
    EXPECT_EQ(manager->Send("update_progress", early), -1);  // not connected: refused, id 1 used
    EXPECT_EQ((*early)["req_id"], 1);
    EXPECT_TRUE((*early)["sid"].is_null());
    Open(false);
    auto refused = Payload();
    auto [id, task] = manager->Emit("update_progress", refused, 120.0f, {}, nullptr);
    EXPECT_EQ(id, -1);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ((*refused)["req_id"], 2);
    EXPECT_EQ((*refused)["sid"], *manager->SessionId());
    EXPECT_EQ(manager->Send("auth", Payload()), 3);  // allowed before authorisation
    ASSERT_TRUE(server.WaitEvents("auth", 1));
    EXPECT_EQ(server.CountEvents("update_progress"), 0u);
    EXPECT_EQ(server.Events("auth")[0]["data"]["req_id"], 3);
    EXPECT_EQ(server.Events("auth")[0]["data"]["sid"], *manager->SessionId());

    manager->Close();
    EXPECT_FALSE(manager->Manager());
    Open();
    EXPECT_EQ(manager->Send("get_time", Payload()), 4);
    ASSERT_TRUE(server.WaitEvents("get_time", 1));
}

TEST_F(WebSocketManagerTest, RepliesMatchByRequestIdAndCompleteCallbackAndTask) {
    ASSERT_TRUE(server.Reply("generate_chest", Json{{"items", Json::array({1, 2})}},
                             Json{{"binary", Json::array({"AQID"})}}));
    Open();
    auto& persistent = Record("generate_chest");
    int callbackRuns = 0;
    auto payload = Payload(Json{{"chest", "gold"}});
    const int32_t id = manager->SendWithCallback(
        "generate_chest", payload, WebSocketCallback([&](const Json* d, const SocketPayload& r, const SocketAttachments& a) {
            ++callbackRuns;
            EXPECT_EQ((*d)["items"], Json::array({1, 2}));
            EXPECT_EQ(r, payload);
            ASSERT_EQ(a.size(), 1u);
            EXPECT_EQ(a[0], (std::vector<uint8_t>{1, 2, 3}));
        }));
    EXPECT_EQ(id, 1);
    auto task = manager->Request("get_time", Payload());
    ASSERT_TRUE(server.WaitEvents("get_time", 1));
    ASSERT_TRUE(server.Reply("get_time", Json{{"time", 77}}));
    auto second = manager->Request("get_time", Payload());
    ASSERT_TRUE(Until([&] { return callbackRuns == 1 && second.IsCompleted(); }));
    ASSERT_EQ(persistent.size(), 1u);
    EXPECT_TRUE(persistent[0].second);
    EXPECT_FALSE(task.IsCompleted());  // the first get_time had no scripted answer
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ((*second.Result().Data)["time"], 77);
    EXPECT_EQ((*second.Result().Request)["req_id"], 3);
    EXPECT_EQ(manager->TimedEvents()->Contains(1), false);
    EXPECT_EQ(manager->TimedEvents()->Contains(2), true);
    manager->Close();
    EXPECT_TRUE(task.IsCanceled());  // Close cancels what is pending
}

TEST_F(WebSocketManagerTest, AReplyOnALaterConnectionReachesOnlyPersistentHandlers) {
    Open();
    auto& persistent = Record("generate_chest");
    bool callbackRan = false;
    const int32_t id = manager->SendWithCallback(
        "generate_chest", Payload(),
        WebSocketCallback([&](const Json*, const SocketPayload&, const SocketAttachments&) { callbackRan = true; }));
    ASSERT_TRUE(server.WaitEvents("generate_chest", 1));
    manager->Close();
    Open();
    ASSERT_TRUE(server.Command(Json{{"cmd", "push"}, {"event", "generate_chest"}, {"data", Json{{"req_id", id}}}}));
    ASSERT_TRUE(Until([&] { return !persistent.empty(); }));
    EXPECT_FALSE(persistent[0].second);
    EXPECT_FALSE(callbackRan);
}

TEST_F(WebSocketManagerTest, UnauthorisedIncomingEventsAreSkippedButClearTheirTimeout) {
    Quillory::LogController::SetDuplicateToConsole(true);
    Open(false);
    auto& progress = Record("update_progress");
    auto& auth = Record("auth");
    ASSERT_TRUE(server.Command(Json{{"cmd", "push"}, {"event", "update_progress"}, {"data", Json{{"req_id", 9}}}}));
    ASSERT_TRUE(server.Command(Json{{"cmd", "push"}, {"event", "auth"}, {"data", Json{{"ok", true}}}}));
    ASSERT_TRUE(Until([&] { return !auth.empty(); }));
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(tw.HasLine("[WebSocket] [Main] <color=red>Incoming event is skipped because client is not "
                           "authorized</color>update_progress]"));
}

TEST_F(WebSocketManagerTest, SubscribeAndUnknownPushes) {
    Open();
    auto& invites = Record("party_invite");
    auto& unknown = Record("unknown");
    auto task = manager->Subscribe("party_invite", Payload());
    EXPECT_TRUE(task.IsValid());
    ASSERT_TRUE(server.WaitEvents("subscribe", 1));
    const Json sub = server.Events("subscribe")[0]["data"];
    EXPECT_EQ(sub["type"], "party_invite");
    EXPECT_EQ(sub["req_id"], 1);
    EXPECT_EQ(sub["sid"], *manager->SessionId());
    ASSERT_TRUE(server.Command(Json{{"cmd", "push"}, {"event", "not_in_the_table"}, {"data", Json::object()}}));
    ASSERT_TRUE(server.Command(Json{{"cmd", "push"}, {"event", "party_invite"}, {"data", Json{{"from", "p2"}}}}));
    ASSERT_TRUE(Until([&] { return !invites.empty(); }));
    EXPECT_EQ(invites[0].first["from"], "p2");
    EXPECT_TRUE(unknown.empty());
}

TEST_F(WebSocketManagerTest, WatchdogReopensADroppedConnectionWithinOnePeriod) {
    Open();
    const auto firstSid = manager->SessionId();
    std::vector<std::string> disconnects;
    AuthorizationState::Current().SocketDisconnected.Add([&](const std::string& r) { disconnects.push_back(r); }).Detach();
    auto pending = manager->Request("get_time", Payload());
    ASSERT_TRUE(server.Command(Json{{"cmd", "closeMidFrame"}}));
    ASSERT_TRUE(Until([&] { return !disconnects.empty(); }));
    EXPECT_TRUE(manager->IsClosed());
    const auto dropped = std::chrono::steady_clock::now();
    ASSERT_TRUE(Until([&] { return manager->IsOpen(); }));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - dropped).count();
    EXPECT_LT(seconds, 1.0 + 0.5);  // one period, plus the handshake on loopback
    EXPECT_NE(manager->SessionId(), firstSid);
    EXPECT_TRUE(pending.IsCanceled());
}

TEST_F(WebSocketManagerTest, WithoutAnAddressNothingConnects) {
    manager->SetUrl("");
    manager->Connect();
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(1200));
    EXPECT_EQ(manager->Manager(), nullptr);
    manager->SetUrl("http://not-a-socket/");
    manager->Connect();
    EXPECT_EQ(manager->Manager(), nullptr);
    EXPECT_TRUE(tw.HasLine("[WebSocketManager] socket address refused: http://not-a-socket/"));
    EXPECT_FALSE(WebSocketManager::IsAcceptableUrl("wss://"));
    EXPECT_TRUE(WebSocketManager::IsAcceptableUrl("wss://game.example.com"));
}

TEST_F(WebSocketManagerTest, BadPayloadsAndFramesLoseNoRequestState) {
    Open();
    auto& times = Record("get_time");
    auto task = manager->Request("get_time", Payload());
    ASSERT_TRUE(server.WaitEvents("get_time", 1));
    for (const char* frame : {"42/sio,[\"get_time\",\"just text\"]", "42/sio,[\"get_time\"]", "42/sio,[\"get_time\",",
                              "451-/sio,[\"get_time\",{\"req_id\":1}]", "42/sio,[\"get_time\",{\"req_id\":\"x\"}]",
                              "\x01\x02"}) {
        ASSERT_TRUE(server.Command(Json{{"cmd", "raw"}, {"frame", frame}}));
    }
    ASSERT_TRUE(server.Command(Json{{"cmd", "push"}, {"event", "get_time"}, {"data", Json{{"req_id", 1}, {"t", 5}}}}));
    ASSERT_TRUE(Until([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ((*task.Result().Data)["t"], 5);
    // Text data and no data reach the handlers as none; the bad req_id matches nothing.
    ASSERT_EQ(times.size(), 4u);
    EXPECT_TRUE(times[0].first.is_null());
    EXPECT_TRUE(times[1].first.is_null());
    EXPECT_FALSE(times[2].second);
    EXPECT_TRUE(times[3].second);
    EXPECT_TRUE(manager->IsOpen());
}

}  // namespace

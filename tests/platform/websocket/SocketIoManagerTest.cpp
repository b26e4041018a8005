#include <gtest/gtest.h>

#include "support/DevServer.h"
#include "support/TestWorld.h"
#include "platform/websocket/SocketIoManager.h"

using Engine::Json;
using Engine::SocketIoManager;
using Engine::SocketIoManagerState;
using Engine::SocketIoPacket;

namespace {

class SocketIoManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Running()); }

    std::unique_ptr<SocketIoManager> Connect() {
        Engine::SocketIoOptions o;
        o.additionalQueryParams = {{"client_ver", "v2"}, {"c", "1"}};
        o.debugName = "Main";
        auto m = std::make_unique<SocketIoManager>(tw.world(), *Engine::WebSocketUrl::Parse(server.Url()), o);
        auto& ns = m->Socket("/sio");
        ns.On("echo", [this](SocketIoPacket& p) {
            std::string error;
            if (!p.attachments.empty()) p.ReconstructBinary(error);
            received.push_back(p.Arguments());
        });
        ns.OnDisconnect([this](const std::string& reason) { disconnects.push_back(reason); });
        m->Socket("/").OnError([this](const std::string& e) { errors.push_back(e); });
        return m;
    }

    bool WaitOpen(SocketIoManager& m) {
        return Testing::StepRealtimeUntil(tw, [&] { return m.Socket("/sio").IsOpen(); });
    }

    Testing::TestWorld tw;
    Testing::DevServer server;
    std::vector<Json> received;
    std::vector<std::string> disconnects;
    std::vector<std::string> errors;
};

TEST_F(SocketIoManagerTest, ConnectsWithQueryAndExchangesEvents) {
    auto m = Connect();
    ASSERT_TRUE(WaitOpen(*m));
    EXPECT_EQ(m->State(), SocketIoManagerState::Open);
    ASSERT_TRUE(m->HandshakeSid().has_value());
    ASSERT_TRUE(server.WaitReport([](const Json& r) { return r["type"] == "connected"; }));
    const auto connected = server.Reports("connected");
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_EQ(connected[0]["query"]["client_ver"], "v2");
    EXPECT_EQ(connected[0]["query"]["c"], "1");
    EXPECT_EQ(connected[0]["query"]["transport"], "websocket");
    EXPECT_EQ(connected[0]["sid"], *m->HandshakeSid());

    ASSERT_TRUE(server.Reply("echo", Json::object(), Json{{"echo", true}, {"binary", Json::array({"AQID"})}}));
    const std::vector<uint8_t> blob{9, 8, 7};
    ASSERT_TRUE(m->Socket("/sio").Emit("echo", Json{{"req_id", 5}, {"n", "x"}}, &blob));
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !received.empty(); }));
    EXPECT_EQ(received[0][0]["req_id"], 5);
    EXPECT_EQ(received[0][0]["n"], "x");
    ASSERT_TRUE(received[0][1].is_binary());
    EXPECT_EQ(received[0][1].get_binary(), (std::vector<uint8_t>{1, 2, 3}));
    ASSERT_TRUE(server.WaitEvents("echo", 1));
    const auto seen = server.Events("echo");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["binary"][0], "CQgH");
}

TEST_F(SocketIoManagerTest, MalformedFramesAreLoggedAndDropped) {
    auto m = Connect();
    ASSERT_TRUE(WaitOpen(*m));
    for (const char* frame : {"", "x", "0{}", "4", "49", "42/sio,{bad json", "42/sio,[42]", "42/nope,[\"echo\",{}]",
                              "451-/sio,[\"echo\",{\"_placeholder\":true,\"num\":0}]", "2junk"}) {
        ASSERT_TRUE(server.Command(Json{{"cmd", "raw"}, {"frame", frame}}));
    }
    ASSERT_TRUE(server.Command(Json{{"cmd", "rawBinary"}, {"base64", "AAEC"}}));
    ASSERT_TRUE(server.Command(Json{{"cmd", "push"}, {"event", "echo"}, {"data", Json{{"ok", 1}}}}));
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !received.empty(); }));
    EXPECT_EQ(received[0][0]["ok"], 1);
    EXPECT_GE(m->DroppedFrames(), 8);
    EXPECT_TRUE(tw.HasLineContaining("[SocketIO] malformed Socket.IO packet"));
    EXPECT_EQ(m->State(), SocketIoManagerState::Open);
}

TEST_F(SocketIoManagerTest, PeerLossEndsTheConnectionWithADisconnect) {
    for (const char* how : {"drop", "disconnect", "closeMidFrame"}) {
        disconnects.clear();
        auto m = Connect();
        ASSERT_TRUE(WaitOpen(*m)) << how;
        ASSERT_TRUE(server.Command(Json{{"cmd", how}}));
        ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !disconnects.empty(); })) << how;
        EXPECT_FALSE(m->Socket("/sio").IsOpen());
        EXPECT_TRUE(m->State() == SocketIoManagerState::Closed || std::string(how) == "disconnect") << how;
    }
}

TEST_F(SocketIoManagerTest, RefusedConnectionReportsAnErrorAndCloses) {
    Engine::SocketIoOptions o;
    // A port nobody listens on: the server's own port after it is gone is not safe; use port 1.
    SocketIoManager m(tw.world(), *Engine::WebSocketUrl::Parse("ws://127.0.0.1:1"), o);
    std::vector<std::string> errs;
    m.Socket("/").OnError([&](const std::string& e) { errs.push_back(e); });
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return m.State() == SocketIoManagerState::Closed; }));
    EXPECT_EQ(errs.size(), 1u);
}

TEST_F(SocketIoManagerTest, ClientCloseLeavesTheNamespaceWithoutHandlers) {
    auto m = Connect();
    ASSERT_TRUE(WaitOpen(*m));
    m->Close();
    EXPECT_EQ(m->State(), SocketIoManagerState::Closed);
    EXPECT_FALSE(m->Socket("/sio").Emit("echo", Json::object()));
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !server.Reports("disconnected").empty(); }));
    EXPECT_EQ(server.Reports("disconnected")[0]["reason"], "client namespace disconnect");
    m.reset();
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(20));
    EXPECT_TRUE(disconnects.empty());
}

}  // namespace

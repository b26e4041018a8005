/*
 * Runs SocketIoManager against a real DevServer and checks connecting, events, binary attachments,
 * acknowledgements, heartbeats, limits and the ways a connection ends. The client makes progress
 * only while the world is stepped, so tests send a command to the server and then step in real
 * time until the effect shows. Handlers set up by Connect collect events, disconnect reasons and
 * errors in the fixture's vectors, which the tests then inspect. The server's reports give the
 * other side's view of the same exchange.
 */
#include <gtest/gtest.h>

#include "platform/websocket/SocketIoManager.h"
#include "support/DevServer.h"
#include "support/TestWorld.h"

using Engine::Json;
using Engine::SocketIoManager;
using Engine::SocketIoManagerState;
using Engine::SocketIoPacket;

namespace {

class SocketIoManagerTest : public ::testing::Test {
protected:
    // Without a running server each test would only run into its waits, so it fails here at once.
    void SetUp() override { ASSERT_TRUE(server.Running()); }

    // Creates a manager with handlers already in place before the world is stepped, so no early
    // event is missed. The handlers write to the fixture, which outlives the manager that each
    // test holds as a local.
    std::unique_ptr<SocketIoManager> Connect() {
        Engine::SocketIoOptions o;
        o.additionalQueryParams = {{"client_ver", "v2"}, {"c", "1"}};
        o.debugName = "Main";
        auto m = std::make_unique<SocketIoManager>(tw.world(), *Engine::WebSocketUrl::Parse(server.Url()), o);
        auto& ns = m->Socket("/sio");
        ns.On("echo", [this](SocketIoPacket& p) {
            std::string error;
            // Attachments arrive apart from the JSON, which holds only placeholders for them; they
            // are put back before the arguments are stored.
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
    // The server's report travels separately from the client's own open state, so it has to be
    // waited for.
    ASSERT_TRUE(server.WaitReport([](const Json& r) { return r["type"] == "connected"; }));
    const auto connected = server.Reports("connected");
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_EQ(connected[0]["query"]["client_ver"], "v2");
    EXPECT_EQ(connected[0]["query"]["c"], "1");
    EXPECT_EQ(connected[0]["query"]["transport"], "websocket");
    EXPECT_EQ(connected[0]["sid"], *m->HandshakeSid());

    // Tells the server to send back what it receives and to add an attachment, "AQID", which is
    // base64 for the bytes 1, 2, 3.
    ASSERT_TRUE(server.Reply("echo", Json::object(), Json{{"echo", true}, {"binary", Json::array({"AQID"})}}));
    const std::vector<uint8_t> blob{9, 8, 7};
    ASSERT_TRUE(m->Socket("/sio").Emit("echo", Json{{"req_id", 5}, {"n", "x"}}, &blob));
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !received.empty(); }));
    EXPECT_EQ(received[0][0]["req_id"], 5);
    EXPECT_EQ(received[0][0]["n"], "x");
    // The server's attachment arrives as a second argument after the echoed object.
    ASSERT_TRUE(received[0][1].is_binary());
    EXPECT_EQ(received[0][1].get_binary(), (std::vector<uint8_t>{1, 2, 3}));
    ASSERT_TRUE(server.WaitEvents("echo", 1));
    const auto seen = server.Events("echo");
    ASSERT_EQ(seen.size(), 1u);
    // The blob 9, 8, 7 as the server saw it, in base64.
    EXPECT_EQ(seen[0]["binary"][0], "CQgH");
}

TEST_F(SocketIoManagerTest, MalformedFramesAreLoggedAndDropped) {
    auto m = Connect();
    ASSERT_TRUE(WaitOpen(*m));
    // Bad input at each level: empty and unknown frames, broken JSON, an event without a name, an
    // unknown namespace, and a binary event ("451-") that announces one attachment but is followed
    // by text.
    for (const char* frame : {"", "x", "0{}", "4", "49", "42/sio,{bad json", "42/sio,[42]", "42/nope,[\"echo\",{}]",
                              "451-/sio,[\"echo\",{\"_placeholder\":true,\"num\":0}]", "2junk"}) {
        ASSERT_TRUE(server.Command(Json{{"cmd", "raw"}, {"frame", frame}}));
    }
    ASSERT_TRUE(server.Command(Json{{"cmd", "rawBinary"}, {"base64", "AAEC"}}));
    // A good event sent last. Frames arrive in order, so once it is received the bad ones have
    // been dealt with, and it shows that the connection still works.
    ASSERT_TRUE(server.Command(Json{{"cmd", "push"}, {"event", "echo"}, {"data", Json{{"ok", 1}}}}));
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !received.empty(); }));
    EXPECT_EQ(received[0][0]["ok"], 1);
    EXPECT_GE(m->DroppedFrames(), 8);
    EXPECT_TRUE(tw.HasLineContaining("[SocketIO] malformed Socket.IO packet"));
    EXPECT_EQ(m->State(), SocketIoManagerState::Open);
}

TEST_F(SocketIoManagerTest, PeerLossEndsTheConnectionWithADisconnect) {
    for (const char* how : {"drop", "disconnect", "closeMidFrame"}) {
        // The vector is shared by all three rounds; a reason left from the last one would end the
        // wait too early.
        disconnects.clear();
        auto m = Connect();
        ASSERT_TRUE(WaitOpen(*m)) << how;
        ASSERT_TRUE(server.Command(Json{{"cmd", how}}));
        ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !disconnects.empty(); })) << how;
        EXPECT_FALSE(m->Socket("/sio").IsOpen());
        // "disconnect" ends the namespace and may leave the connection below it open, so a closed
        // state is required only for the other two.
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
    // The failed attempt must be reported once, not repeated on the way to the closed state.
    EXPECT_EQ(errs.size(), 1u);
}

TEST_F(SocketIoManagerTest, ClientCloseLeavesTheNamespaceWithoutHandlers) {
    auto m = Connect();
    ASSERT_TRUE(WaitOpen(*m));
    m->Close();
    // Close takes effect locally at once, before any step, and later emits are refused.
    EXPECT_EQ(m->State(), SocketIoManagerState::Closed);
    EXPECT_FALSE(m->Socket("/sio").Emit("echo", Json::object()));
    // Stepping goes on after Close so that the goodbye can still reach the server.
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !server.Reports("disconnected").empty(); }));
    EXPECT_EQ(server.Reports("disconnected")[0]["reason"], "client namespace disconnect");
    m.reset();
    // Steps a little longer with the manager gone to catch late callbacks. A close asked for by
    // the client itself does not call the disconnect handler.
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(20));
    EXPECT_TRUE(disconnects.empty());
}

}  // namespace

namespace {

// The form in which the server reports bytes nested in a payload: an object with the type "Buffer"
// and a list of numbers.
Json BufferReport(std::vector<int> bytes) { return Json{{"type", "Buffer"}, {"data", bytes}}; }

TEST_F(SocketIoManagerTest, BinaryAnywhereInAPayloadTravelsAsAttachmentsBothWays) {
    auto m = Connect();
    ASSERT_TRUE(WaitOpen(*m));
    EXPECT_TRUE(m->TransportNoDelay());
    ASSERT_TRUE(server.Reply("echo", Json::object(), Json{{"echo", true}}));
    // Binary values at two depths, as a direct member and inside a list; the trailing bytes are
    // passed separately.
    Json payload{{"req_id", 5}, {"blob", Json::binary({1, 2})}, {"list", Json::array({1, Json::binary({3})})}};
    const std::vector<uint8_t> trailing{9, 8, 7};
    ASSERT_TRUE(m->Socket("/sio").Emit("echo", payload, &trailing));
    ASSERT_TRUE(server.WaitEvents("echo", 1));
    const Json seen = server.Events("echo")[0];
    EXPECT_EQ(seen["data"]["blob"], BufferReport({1, 2}));
    EXPECT_EQ(seen["data"]["list"][1], BufferReport({3}));
    // Nested values are put back in place within the data, while only the trailing bytes count as
    // an extra argument.
    EXPECT_EQ(seen["binary"], Json::array({"CQgH"}));
    // The echo carries the nested values back as attachments of the server's own.
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !received.empty(); }));
    EXPECT_EQ(received[0][0]["blob"], Json::binary({1, 2}));
    EXPECT_EQ(received[0][0]["list"][1], Json::binary({3}));
}

TEST_F(SocketIoManagerTest, LoneSurrogateFromTheServerArrivesAsReplacementCharacter) {
    auto m = Connect();
    ASSERT_TRUE(WaitOpen(*m));
    // Sent as raw JSON text so that the unpaired escape reaches the client as written.
    ASSERT_TRUE(server.Command(Json{{"cmd", "push"}, {"event", "echo"}, {"dataJson", R"({"s":"a\ud800b","k":1})"}}));
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !received.empty(); }));
    // The literal is split because "b" is a hex digit and would be read as part of the escape.
    EXPECT_EQ(received[0][0]["s"], "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(m->DroppedFrames(), 0);
}

TEST_F(SocketIoManagerTest, AcknowledgementsBothWays) {
    auto m = Connect();
    auto& ns = m->Socket("/sio");
    // Uses the packet to tie the answer to the request; the array's elements become the arguments
    // the server receives.
    ns.On("ask", [&](SocketIoPacket& p) { ns.Acknowledge(p, Json::array({Json{{"a", 2}}, "x"})); });
    ns.On("note", [](SocketIoPacket&) {});  // answers nothing itself
    ASSERT_TRUE(WaitOpen(*m));

    // The client asks; the server answers through its callback, or lets it time out.
    ASSERT_TRUE(server.Command(Json{{"cmd", "reply"}, {"event", "echo"}, {"ack", true}, {"data", Json{{"ok", 1}}}}));
    std::vector<std::pair<std::string, Json>> answers;
    auto record = [&](const std::string& error, Json& args) { answers.emplace_back(error, args); };
    ASSERT_TRUE(ns.Emit("echo", Json{{"req_id", 7}}, record, std::chrono::seconds(5)));
    // The server has no reply set up for this event, so the short timeout is what ends it.
    ASSERT_TRUE(ns.Emit("unanswered", Json::object(), record, std::chrono::milliseconds(100)));
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return answers.size() == 2; }));
    // An empty error means success. The local reply is expected well before the 100 ms timeout,
    // which fixes the order of the two answers.
    EXPECT_EQ(answers[0].first, "");
    // The configured data and the echoed request are merged into one object, so both keys appear.
    EXPECT_EQ(answers[0].second, Json::array({Json{{"ok", 1}, {"req_id", 7}}}));
    EXPECT_EQ(answers[1].first, Engine::SocketIoNamespace::kAckTimedOut);
    EXPECT_EQ(ns.PendingAcks(), 0u);
    EXPECT_TRUE(received.empty());  // answered through the callback, not as an event

    // The server asks; a handler answers, or the receipt is confirmed with no arguments.
    const std::vector<std::pair<std::string, Json>> cases = {
        {"ask", Json::array({Json{{"a", 2}}, "x"})},
        {"note", Json::array()},
    };
    for (const auto& [event, expected] : cases) {
        ASSERT_TRUE(server.Command(Json{{"cmd", "pushAck"}, {"event", event}, {"timeoutMs", 3000}}));
        std::optional<Json> ack;
        ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] {
            // Waits only 1 ms at a time: the client sends its acknowledgement while the world
            // steps, so a long wait here would hold up the very answer it waits for.
            ack = server.WaitReport([&](const Json& r) { return r["type"] == "ack" && r["event"] == event; },
                                    std::chrono::milliseconds(1));
            return ack.has_value();
        })) << event;
        EXPECT_FALSE((*ack)["error"].get<bool>()) << event;
        EXPECT_EQ((*ack)["args"], expected) << event;
    }

    // Pending acknowledgements end with the connection.
    ASSERT_TRUE(ns.Emit("unanswered", Json::object(), record, std::chrono::seconds(30)));
    // The last emit has 30 s left, and the answer is checked without a step in between, so it can
    // only come from Close itself.
    m->Close();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2].first, "io client disconnect");
}

TEST_F(SocketIoManagerTest, SilentServerIsAPingTimeoutReportedOnce) {
    // Short heartbeat times keep the test quick: the interval and the timeout together make 400
    // ms.
    Testing::DevServer quick({"--ping-interval", "200", "--ping-timeout", "200"});
    ASSERT_TRUE(quick.Running());
    Engine::SocketIoOptions o;
    SocketIoManager m(tw.world(), *Engine::WebSocketUrl::Parse(quick.Url()), o);
    std::vector<std::string> gone, errs;
    m.Socket("/sio").OnDisconnect([&](const std::string& r) { gone.push_back(r); });
    m.Socket("/").OnError([&](const std::string& e) { errs.push_back(e); });
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return m.Socket("/sio").IsOpen(); }));
    // Heartbeats keep it open well past the 400 ms the server allows between them.
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(1000));
    EXPECT_TRUE(gone.empty());
    EXPECT_TRUE(m.Socket("/sio").IsOpen());
    // The server stops sending but does not close, so only the client's own timer can notice.
    ASSERT_TRUE(quick.Command(Json{{"cmd", "silence"}}));
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !gone.empty(); }));
    // Extra time in which a second report of the same loss would show up.
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(50));
    EXPECT_EQ(gone, std::vector<std::string>{"ping timeout"});
    // Silence counts as a disconnect with a reason, not as an error.
    EXPECT_TRUE(errs.empty());
    EXPECT_EQ(m.State(), SocketIoManagerState::Closed);
}

TEST_F(SocketIoManagerTest, BurstOfEventsArrivesCompleteAndInOrder) {
    auto m = Connect();
    ASSERT_TRUE(WaitOpen(*m));
    constexpr int kCount = 10000;
    ASSERT_TRUE(server.Command(Json{{"cmd", "burst"}, {"event", "echo"}, {"count", kCount}}));
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return received.size() >= kCount; }));
    // The wait ends at kCount or more; the exact size then rules out duplicates that arrived in
    // the same step.
    ASSERT_EQ(received.size(), static_cast<size_t>(kCount));
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(received[static_cast<size_t>(i)][0]["n"], i);
}

TEST_F(SocketIoManagerTest, EventsEmittedInOneFrameAllLeaveInOrder) {
    auto m = Connect();
    ASSERT_TRUE(WaitOpen(*m));
    ASSERT_TRUE(server.Reply("echo", Json::object(), Json{{"echo", true}}));
    constexpr int kCount = 500;
    // No step between the emits, so all 500 are queued within one frame and must leave in the
    // order they were made.
    for (int i = 0; i < kCount; ++i) ASSERT_TRUE(m->Socket("/sio").Emit("echo", Json{{"n", i}}));
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return received.size() >= kCount; }));
    ASSERT_EQ(received.size(), static_cast<size_t>(kCount));
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(received[static_cast<size_t>(i)][0]["n"], i);
}

TEST_F(SocketIoManagerTest, EmitOverTheServersLimitIsRefusedAndTheConnectionStays) {
    // The server announces a limit of 1000, which the client has to apply to its own emits.
    Testing::DevServer small({"--max-payload", "1000"});
    ASSERT_TRUE(small.Running());
    ASSERT_TRUE(small.Reply("echo", Json::object(), Json{{"echo", true}}));
    Engine::SocketIoOptions o;
    SocketIoManager m(tw.world(), *Engine::WebSocketUrl::Parse(small.Url()), o);
    auto& ns = m.Socket("/sio");
    std::vector<Json> got;
    ns.On("echo", [&](SocketIoPacket& p) { got.push_back(p.Arguments()); });
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return ns.IsOpen(); }));
    // 2000 bytes, twice the limit. The first emit is too large in its text and the second only in
    // its attachment, so both parts are checked.
    const std::vector<uint8_t> big(2000, 1);
    EXPECT_FALSE(ns.Emit("echo", Json{{"s", std::string(2000, 'x')}}));
    EXPECT_FALSE(ns.Emit("echo", Json::object(), &big));
    EXPECT_TRUE(tw.HasLineContaining("exceeds the server's limit of 1000"));
    // A small event still gets through, so a refused emit leaves nothing half sent behind.
    ASSERT_TRUE(ns.Emit("echo", Json{{"s", "small"}}));
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !got.empty(); }));
    EXPECT_EQ(got[0][0]["s"], "small");
    EXPECT_TRUE(ns.IsOpen());
}

}  // namespace

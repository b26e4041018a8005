#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "RealtimeFixture.h"
#include "platform/realtime/ServiceCodec.h"
#include "platform/websocket/WebSocketConnection.h"
#include "support/ServiceRig.h"

// What only the self-hosted service has to get right: frames a client may write that the in-process
// hub never sees, seats, its log and its own process going away.

extern char** environ;

using namespace RealtimeTesting;
using Engine::Json;

namespace {

constexpr int32_t kSceneView = 7;

// A client of the service written by hand: a seat from the join route and the room's socket, so that
// a test can send frames the game's client never would.
class RawSeat {
public:
    RawSeat(Testing::RealtimeService& service, Testing::TestWorld& world, const std::string& room,
            const std::string& user, bool answerHandshake = true)
        : world_(world), ws_(world.world()) {
        Json join{{"mode", 2}, {"name", room}, {"appVersion", "0.1"}, {"userId", user}, {"nickName", user}};
        auto [status, body] = service.Post("/realtime/join", join.dump());
        seat = Json::parse(body, nullptr, false);
        if (status != 200 || !seat.is_object() || !seat.contains("roomId")) return;
        auto url = Engine::WebSocketUrl::Parse("ws://" + service.Address());
        Engine::WebSocketConnection::Handlers h;
        h.message = [this, answerHandshake](std::string_view data, bool) {
            if (!data.empty() && data[0] == 10) {
                handshake = true;
                if (answerHandshake) ws_.SendBinary(std::string(1, '\x0a'));
                return;
            }
            frames.emplace_back(data);
        };
        h.closed = [this](const std::string&, bool) { closed = true; };
        ws_.Open(*url,
                 "/" + seat["processId"].get<std::string>() + "/" + seat["roomId"].get<std::string>() +
                     "?sessionId=" + seat["sessionId"].get<std::string>(),
                 std::move(h));
        Pump([&] { return handshake || closed; });
    }

    void Send(std::string bytes) { ws_.SendBinary(std::move(bytes)); }
    static std::string Frame(uint8_t type, const nlohmann::json& payload) {
        std::string out{char(17), char(type)};
        const auto bytes = nlohmann::json::to_msgpack(payload);
        out.append(bytes.begin(), bytes.end());
        return out;
    }
    // True when a sync frame with sequence `s` is answered: the connection still works.
    bool Answers(int64_t s) {
        const size_t before = frames.size();
        Send(Frame(5, {{"s", s}, {"i", s}}));
        return Pump([&] {
            for (size_t k = before; k < frames.size(); ++k) {
                if (frames[k].size() > 1 && static_cast<uint8_t>(frames[k][1]) == 107) return true;
            }
            return closed;
        }) && !closed;
    }
    bool Pump(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world_.world().Queue().WaitForWork(std::chrono::milliseconds(2));
            world_.world().Queue().Drain();
        }
        return true;
    }

    Json seat;
    bool handshake = false;
    bool closed = false;
    std::vector<std::string> frames;

private:
    Testing::TestWorld& world_;
    Engine::WebSocketConnection ws_;
};

class RealtimeServiceTest : public ::testing::Test {
protected:
    explicit RealtimeServiceTest(std::vector<std::string> args = {}) : rig(std::move(args)) {}
    void SetUp() override { ASSERT_TRUE(rig.Ready()); }

    Testing::ServiceRig rig;
};

struct BadFrame {
    const char* name;
    std::function<std::string(int64_t s)> bytes;  // `s`: the next sequence number
    const char* logged;
};

// The service takes what a frame means from the seat it came through; a frame that does not fit is
// dropped with an error line naming the session, and the connection carries on.
TEST_F(RealtimeServiceTest, FramesThatDoNotFitAreDroppedAndTheConnectionStays) {
    auto& member = rig.AddClient();
    UsePrefabs(member);
    auto& view = AddSceneView(member, kSceneView);
    ASSERT_TRUE(rig.ConnectAndJoin(0, "arena"));
    auto& raw = rig.AddClient();
    RawSeat seat(rig.service(), raw, "arena", "raw");
    ASSERT_TRUE(seat.handshake);
    ASSERT_TRUE(seat.Answers(1));

    auto call = [](int64_t s, nlohmann::json extra = nlohmann::json::object()) {
        nlohmann::json m{{"s", s}, {"c", 200}, {"a", 0},
                         {"k", Realtime::ServiceCodec::Content(Realtime::RemoteCall{kSceneView, 0, 0, 50, {int32_t(4), std::string("hi")}}.Encode())}};
        m.update(extra);
        return RawSeat::Frame(1, m);
    };
    const std::string session = seat.seat["sessionId"].get<std::string>();
    using J = nlohmann::json;
    auto fixed = [](std::string bytes) { return [bytes](int64_t) { return bytes; }; };
    auto withValue = [&](J value) { return [&call, value](int64_t s) { return call(s, {{"k", J::array({J::array({0, value})})}}); }; };
    const std::vector<BadFrame> cases = {
        {"empty", fixed(std::string()), "empty frame dropped"},
        {"Colyseus text data", fixed(std::string("\x0d\x01\x80", 3)), "not a data frame with a numbered type"},
        {"type by name", fixed(std::string("\x11\xa1x\x80", 4)), "not a data frame with a numbered type"},
        {"not msgpack", fixed(std::string("\x11\x01\xc1", 3)), "malformed frame of type 1 dropped"},
        {"a list, not a map", fixed(RawSeat::Frame(1, J::array({1, 2}))), "the payload is not a map"},
        {"unknown type", [](int64_t s) { return RawSeat::Frame(77, {{"s", s}}); }, "unknown frame type 77"},
        {"no sequence", fixed(RawSeat::Frame(1, {{"c", 200}})), "no sequence number"},
        {"sequence gone back", [&](int64_t s) { return call(s - 1); }, "out-of-order frame dropped: sequence"},
        {"event code out of range", [&](int64_t s) { return call(s, {{"c", 300}}); }, "event code"},
        {"content of the wrong shape", [&](int64_t s) { return call(s, {{"k", J::array({1})}}); },
         "content entry is not [key, value]"},
        {"unknown value tag", withValue(J::array({42, 1})), "unknown value tag 42"},
        {"int32 out of range", withValue(J::array({4, 1LL << 40})), "a value of tag 4 has a payload of the wrong shape"},
        {"oversized", fixed(std::string("\x11\x01", 2) + std::string(70 * 1024, '\x90')),
         "oversized frame of 71682 bytes dropped"},
    };
    int64_t s = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seat.Send(c.bytes(s));
        ++s;  // a dropped frame takes no sequence number: the next one may reuse it
        ASSERT_TRUE(seat.Answers(s++)) << "the connection did not stay";
        EXPECT_TRUE(rig.service().WaitLine(c.logged, std::chrono::seconds(2)));
        EXPECT_TRUE(rig.service().HasLineContaining(session));
    }
    rig.Step(2);
    EXPECT_TRUE(view.gameObject()->GetComponent<Recorder>()->got.empty());  // nothing reached the member

    // A sender field of its own changes nothing: the call comes from the seat's actor.
    seat.Send(call(s++, {{"f", 1}, {"sender", 1}}));
    ASSERT_TRUE(seat.Answers(s++));
    rig.Step(2);
    const auto& got = view.gameObject()->GetComponent<Recorder>()->got;
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].sender, 2);
    EXPECT_EQ(got[0].args, (RealtimeList{int32_t(4), std::string("hi")}));
}

TEST_F(RealtimeServiceTest, AFrameBeforeTheHandshakesAnswerIsDropped) {
    auto& raw = rig.AddClient();
    RawSeat seat(rig.service(), raw, "early", "raw", false);
    ASSERT_TRUE(seat.handshake);
    seat.Send(RawSeat::Frame(5, {{"s", 1}, {"i", 1}}));
    EXPECT_TRUE(rig.service().WaitLine("out-of-order frame dropped: sent before the join handshake's answer"));
    seat.Send(std::string(1, '\x0a'));
    EXPECT_TRUE(seat.Answers(2));
}

class RealtimeServiceSeatTest : public RealtimeServiceTest {
protected:
    RealtimeServiceSeatTest() : RealtimeServiceTest({"--seat-seconds", "1"}) {}
    int Join(int mode, const std::string& room, const std::string& user, int maxPlayers = 0) {
        Json body{{"mode", mode}, {"name", room}, {"appVersion", "0.1"}, {"userId", user}, {"nickName", user}};
        if (maxPlayers) body["options"] = Json{{"maxPlayers", maxPlayers}};
        auto [status, text] = rig.service().Post("/realtime/join", body.dump());
        Json j = Json::parse(text, nullptr, false);
        if (status != 200 || !j.is_object()) return -100;
        return j.contains("error") ? j["error"].get<int>() : 0;
    }
};

// A seat reserved and never taken holds its place (and its user id) for the seat time-out only; then
// the room, with nobody in it, goes.
TEST_F(RealtimeServiceSeatTest, AnUnusedSeatIsReleasedAndTheEmptyRoomDisposed) {
    ASSERT_EQ(Join(0, "single", "u1", 1), 0);  // created, the seat never taken
    ASSERT_EQ(Join(0, "pair", "u1", 2), 0);
    EXPECT_EQ(Join(1, "single", "u2"), Realtime::RoomError::RoomFull);
    EXPECT_EQ(Join(1, "pair", "u1"), Realtime::RoomError::ActiveUserAlreadyInRoom);
    EXPECT_TRUE(rig.service().WaitLine("room \\\"single\\\" disposed", std::chrono::seconds(4)));
    EXPECT_TRUE(rig.service().WaitLine("room \\\"pair\\\" disposed", std::chrono::seconds(4)));
    EXPECT_EQ(Join(1, "single", "u2"), Realtime::RoomError::RoomNotFound);

    // A room its last player leaves goes at once.
    rig.AddClient();
    ASSERT_TRUE(rig.ConnectAndJoin(0, "brief"));
    ASSERT_TRUE(rig.Client(0).LeaveRoom());
    ASSERT_TRUE(rig.StepUntil([&] { return rig.Client(0).State() == Realtime::ClientState::ConnectedToMaster; }, 30));
    EXPECT_TRUE(rig.service().WaitLine("room \\\"brief\\\" disposed"));
    EXPECT_EQ(Join(1, "brief", "u3"), Realtime::RoomError::RoomNotFound);
    // The client is free to join again, into a fresh room where it is actor 1 again.
    ASSERT_TRUE(rig.Client(0).IsConnectedAndReady());
    ASSERT_TRUE(rig.ConnectAndJoin(0, "brief"));
    EXPECT_EQ(rig.Client(0).LocalActor(), 1);
}

TEST_F(RealtimeServiceTest, TheSignInSecretIsNeverLogged) {
    const std::string secret = "s3cr3t-Sign-In-Token-7731";
    for (int i = 0; i < 2; ++i) {
        rig.AddClient();
        rig.Client(i).SetAuthUserId("player-" + std::to_string(i));
        rig.Client(i).SetAuthToken(secret);
    }
    ASSERT_TRUE(rig.ConnectAndJoin(0, "secret-room"));
    ASSERT_TRUE(rig.ConnectAndJoin(1, "secret-room"));
    rig.Client(1).SetAuthUserId("player-0");
    // Refused and malformed requests are logged too: the secret is in none of them.
    rig.service().Post("/realtime/join", Json{{"mode", 1}, {"name", "secret-room"}, {"appVersion", "0.1"},
                                              {"userId", "player-0"}, {"nickName", "x"}, {"token", secret}}.dump());
    rig.service().Post("/realtime/join", Json{{"mode", 9}, {"token", secret}}.dump());
    rig.service().Post("/realtime/join", "{\"token\":\"" + secret + "\", broken");
    rig.service().Post("/realtime/connect", Json{{"appVersion", "9.9"}, {"token", secret}}.dump());
    rig.SetAppVersion("0.1");
    rig.service().Post("/realtime/connect", Json{{"appVersion", "9.9"}, {"userId", "p"}, {"token", secret}}.dump());
    rig.Step(3);
    rig.RemoveClient(1);
    EXPECT_TRUE(rig.service().WaitLine("refused"));
    const auto lines = rig.service().Lines();
    ASSERT_GT(lines.size(), 5u);
    for (const auto& l : lines) EXPECT_EQ(l.find(secret), std::string::npos) << l;
}

// The service's process going away ends the room for its clients as a lost connection.
TEST_F(RealtimeServiceTest, AServiceThatGoesAwayRaisesTheLostConnection) {
    rig.AddClient();
    ASSERT_TRUE(rig.ConnectAndJoin(0, "arena"));
    std::vector<std::string> seen;
    auto& c = rig.Client(0);
    c.callbacks.leftRoom.Add([&] { seen.push_back("left room"); }).Detach();
    c.callbacks.connectionFailed.Add([&](Realtime::DisconnectCause cause) {
        seen.push_back("failed " + std::to_string(static_cast<int>(cause)));
    }).Detach();
    c.callbacks.disconnected.Add([&] { seen.push_back("disconnected"); }).Detach();
    rig.service().Kill();
    // The rig's frames wait for the socket's news; bare world frames could all pass before the
    // closed socket reaches the main thread.
    ASSERT_TRUE(rig.StepUntil([&] { return !seen.empty(); }, 600));
    rig.World(0).Step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"left room", "failed 2", "disconnected"}));
    EXPECT_EQ(c.State(), Realtime::ClientState::Disconnected);
    EXPECT_EQ(c.LastDisconnectCause(), Realtime::DisconnectCause::ServerTimeout);
}

}  // namespace

namespace {

// A player whose process dies leaves its seat as on the hub: the next actor owns the room, the dead
// player's own objects go, and the room's objects (the bots) stay for the new owner to run and take.
TEST_F(RealtimeServiceTest, APlayerWhoseProcessDiesLeavesItsSeat) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The child client is a program of its own (tests/platform/realtime/RealtimeServiceChild.cpp).
    std::string program = QUIL_REALTIME_CHILD_BIN;
    std::string address = rig.service().Address();
    std::vector<char*> argv{program.data(), address.data(), nullptr};
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string said;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (said.find("ready") == std::string::npos && std::chrono::steady_clock::now() < until) {
        char buf[256];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        said.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);
    auto reap = [&] {
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    };
    if (said.find("ready") == std::string::npos) {
        reap();
        FAIL() << "the child client never got ready: " << said;
    }

    for (int i = 0; i < 2; ++i) UsePrefabs(rig.AddClient());
    ASSERT_TRUE(rig.ConnectAndJoin(0, "crash"));
    ASSERT_TRUE(rig.ConnectAndJoin(1, "crash"));
    rig.Step(2);
    auto bots = [&](size_t i) {
        std::vector<RealtimeView*> out;
        for (RealtimeView* v : rig.Client(i).Views().Live()) {
            if (v->IsRoomObject()) out.push_back(v);
        }
        std::sort(out.begin(), out.end(), [](RealtimeView* a, RealtimeView* b) { return a->ViewID() < b->ViewID(); });
        return out;
    };
    ASSERT_EQ(bots(0).size(), 2u);
    ASSERT_EQ(rig.Client(0).Views().Live().size(), 3u);
    EXPECT_EQ(rig.Client(0).RoomOwnerActor(), 1);
    EXPECT_FALSE(bots(0)[0]->IsMine());

    std::vector<int32_t> owners;
    rig.Client(1).callbacks.roomOwnerSwitched.Add([&](const RealtimePlayer& p) { owners.push_back(p.actorNumber); }).Detach();
    reap();
    ASSERT_TRUE(rig.service().WaitLine("room \\\"crash\\\": actor 1 left"));
    ASSERT_TRUE(rig.StepUntil([&] { return rig.Client(1).RoomOwnerActor() == 2; }, 20));
    EXPECT_EQ(owners, (std::vector<int32_t>{2}));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(rig.Client(i).CurrentRoom()->PlayerCount(), 2u);
        EXPECT_EQ(bots(i).size(), 2u);                        // the room's objects stay
        EXPECT_EQ(rig.Client(i).Views().Live().size(), 2u);  // the dead player's own object went
    }
    // The new owner runs the bots and may take them; the other player may not.
    for (RealtimeView* v : bots(0)) EXPECT_TRUE(v->IsMine());
    for (size_t i = 0; i < 2; ++i) {
        for (RealtimeView* v : bots(i)) v->SetOwnership(OwnershipOption::Takeover);
    }
    EXPECT_TRUE(rig.Client(1).RequestOwnership(*bots(1)[0]));
    EXPECT_TRUE(rig.Client(0).RequestOwnership(*bots(0)[1]));
    rig.Step(2);
    const int32_t taken = bots(0)[1]->ViewID();
    EXPECT_EQ(rig.Client(1).Views().Find(taken)->OwnerActor(), 2);
    EXPECT_NE(rig.Client(0).Views().Find(bots(1)[0]->ViewID())->OwnerActor(), 3);
}

}  // namespace

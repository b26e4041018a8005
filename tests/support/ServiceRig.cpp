/*
 * Runs room tests against a service in another process, so each step has to wait for real traffic.
 * Clients reach it through their own connections, while plugin and room control goes through
 * blocking Dev posts. Departures are confirmed from the service's log, because the tests go on to
 * rely on them. A client index is a position in worlds_, whereas all_ owns every world until the
 * rig ends.
 */
#include "support/ServiceRig.h"

#include <gtest/gtest.h>

#include "platform/realtime/ServiceCodec.h"
#include "platform/realtime/ServiceConnection.h"

namespace Testing {

using Engine::Json;

namespace {
constexpr auto kSettle = std::chrono::seconds(5);

// Arguments and event content travel as base64 text of MessagePack bytes, since raw bytes cannot
// stand in a JSON string.
std::string PackBase64(const nlohmann::json& j) { return Realtime::ServiceCodec::Base64(nlohmann::json::to_msgpack(j)); }
nlohmann::json UnpackBase64(const std::string& b64) {
    return nlohmann::json::from_msgpack(Realtime::ServiceCodec::FromBase64(b64));
}
}  // namespace

ServiceRig::ServiceRig(std::vector<std::string> serviceArgs) : service_(std::move(serviceArgs)) {}

ServiceRig::~ServiceRig() {
    // Each TestWorld keeps its world current for its lifetime: end them in reverse order.
    worlds_.clear();
    while (!all_.empty()) all_.pop_back();
}

TestWorld& ServiceRig::AddClient() {
    all_.push_back(std::make_unique<TestWorld>());
    worlds_.push_back(all_.back().get());
    Realtime::RealtimeClient::Of(worlds_.back()->world()).SetServiceAddress(service_.Address());
    return *worlds_.back();
}

// Waits at most kSettle for the client. A timeout marks the test failed but does not stop it, so
// the caller carries on stepping.
void ServiceRig::Settle(size_t i) {
    auto& c = Client(i);
    if (c.Settle(kSettle)) return;
    std::string tail;
    const auto lines = service_.Lines();
    // With 11 lines k starts at 3. The size check keeps the unsigned subtraction from wrapping
    // when there are fewer than 8.
    for (size_t k = lines.size() > 8 ? lines.size() - 8 : 0; k < lines.size(); ++k) tail += "\n  " + lines[k];
    ADD_FAILURE() << "client " << i << " did not settle with the realtime service; its last lines:" << tail;
}

void ServiceRig::Step(int frames) {
    for (int f = 0; f < frames; ++f) {
        for (size_t i = 0; i < worlds_.size(); ++i) {
            Settle(i);
            worlds_[i]->Step();
            // Without this second wait the next world could step before this one's messages were
            // taken. With clients 0 and 1, what 0 sends is seen by 1 in the same frame, and 1's
            // reply reaches 0 in the next.
            Settle(i);
        }
    }
}

void ServiceRig::AwaitLeave(const std::string& room, int32_t actor) {
    // The backslashes are part of the text searched for: room lobby and actor 2 give room
    // \"lobby\": actor 2 left.
    const std::string line = "room \\\"" + room + "\\\": actor " + std::to_string(actor) + " left";
    EXPECT_TRUE(service_.WaitLine(line)) << "the service never saw actor " << actor << " leave \"" << room << "\"";
}

void ServiceRig::RemoveClient(size_t i) {
    auto& c = Client(i);
    // Room and actor are copied out before the backend is released, as they are needed afterwards
    // to find the log line.
    const bool inRoom = c.InRoom();
    const std::string room = inRoom ? c.CurrentRoom()->name : std::string();
    const int32_t actor = c.LocalActor();
    // As TestHub::RemoveClient: the client goes now, its world at the rig's end (scopes nest).
    c.ReleaseBackend();
    // Later clients move down one index: after removing 1 of 0, 1, 2, the former client 2 answers
    // to 1. The world stays in all_.
    worlds_.erase(worlds_.begin() + static_cast<std::ptrdiff_t>(i));
    if (inRoom) AwaitLeave(room, actor);
}

void ServiceRig::AttachPlugin(PluginScript script) {
    EXPECT_TRUE(service_.Dev("plugin", Json{{"mode", script == PluginScript::Echo ? "echo" : "record"}}).is_object());
}

PluginRecords ServiceRig::Plugin(const std::string& room) {
    PluginRecords out;
    const Json j = service_.Dev("records", Json{{"room", room}});
    // A refused or failed request gives empty records without failing the test here.
    if (!j.is_object() || !j.value("ok", false)) return out;
    // A value of the wrong type or undecodable bytes throws. The test is then marked failed, and
    // whatever was read before that point is still returned.
    try {
        for (const auto& a : j["joined"]) out.joined.push_back(a.get<int32_t>());
        for (const auto& a : j["left"]) out.left.push_back(a.get<int32_t>());
        for (const auto& a : j["eventCodes"]) out.eventCodes.push_back(a.get<uint8_t>());
        for (const auto& c : j["calls"]) {
            Realtime::RemoteCall call;
            call.viewId = c["viewId"].get<int32_t>();
            call.code = c["code"].get<uint8_t>();
            for (const auto& v : UnpackBase64(c["args"].get<std::string>())) {
                call.args.push_back(Realtime::ServiceCodec::Value(v));
            }
            out.calls.push_back({c["sender"].get<int32_t>(), std::move(call)});
        }
        for (const auto& s : j["propertySets"]) {
            out.propertySets.push_back({s["sender"].get<int32_t>(), s["actor"].get<int32_t>(),
                                        Realtime::ServiceCodec::Table(UnpackBase64(s["changes"].get<std::string>()))});
        }
    } catch (const std::exception& e) {
        ADD_FAILURE() << "plugin records of \"" << room << "\" unreadable: " << e.what();
    }
    return out;
}

void ServiceRig::ClearPlugin(const std::string& room) { service_.Dev("clear", Json{{"room", room}}); }

void ServiceRig::RaiseFromPlugin(const std::string& room, uint8_t code, const Realtime::EventContent& content) {
    EXPECT_TRUE(service_
                    .Dev("raise", Json{{"room", room}, {"code", code},
                                       {"content", PackBase64(Realtime::ServiceCodec::Content(content))}})
                    .value("ok", false));
}

void ServiceRig::CallFromPlugin(const std::string& room, int32_t viewId, uint8_t code, Realtime::RealtimeList args) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& a : args) list.push_back(Realtime::ServiceCodec::Value(a));
    EXPECT_TRUE(service_
                    .Dev("call", Json{{"room", room}, {"viewId", viewId}, {"code", code}, {"args", PackBase64(list)}})
                    .value("ok", false));
}

void ServiceRig::SetRoomOpen(const std::string& room, bool open) {
    EXPECT_TRUE(service_.Dev("open", Json{{"room", room}, {"open", open}}).value("ok", false));
}

void ServiceRig::DropClient(size_t i, Realtime::DisconnectCause cause) {
    auto& c = Client(i);
    // A client outside a room is left alone without a failure, since the request names its target
    // by room and actor.
    if (!c.InRoom()) return;
    const std::string room = c.CurrentRoom()->name;
    const int32_t actor = c.LocalActor();
    EXPECT_TRUE(service_.Dev("drop", Json{{"room", room}, {"actor", actor}, {"cause", static_cast<int32_t>(cause)}})
                    .value("ok", false));
    // The service logs the departure in its own time, so returning earlier would let a test look
    // at the room too soon.
    AwaitLeave(room, actor);
}

void ServiceRig::SetAppVersion(const std::string& version) {
    EXPECT_TRUE(service_.Dev("version", Json{{"appVersion", version}}).value("ok", false));
}

void ServiceRig::ScriptLink(std::optional<size_t> from, size_t to, Realtime::LinkScript script) {
    auto* backend = dynamic_cast<Realtime::ServiceConnection*>(Client(to).Backend());
    // Leaves the function on a null backend, so the call below is not reached. A test has to
    // connect the receiving client first.
    ASSERT_NE(backend, nullptr) << "client " << to << " is not connected to the service";
    // The script sits on the receiver's connection and picks out traffic by the sender's actor
    // number, with 0 for no client. That number is read now, so a sender should have joined before
    // its link is scripted.
    backend->ScriptLink(from ? Client(*from).LocalActor() : 0, script);
}

}  // namespace Testing

/*
 * Links a RealtimeClient to the realtime service: connect and join go out as HTTP posts, and room
 * traffic then runs over a WebSocket. Submit turns client messages into requests or frames;
 * answers and frames are decoded into RealtimeMessages, which wait in inbox_ until Collect hands
 * them out. The flags connected_, joining_, inRoom_ and lost_ decide what is accepted: a join
 * needs a connect first, and after a loss Submit ignores everything. Time comes from ReportTime,
 * so it has to be called for delayed messages to fall due. Settle pumps the world's queue until
 * requests, a pending join and earlier room messages are in.
 */
#include "platform/realtime/ServiceConnection.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/http/HttpClient.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/ServiceCodec.h"
#include "platform/websocket/IoService.h"
#include "platform/websocket/WebSocketConnection.h"
#include "platform/websocket/WebSocketUrl.h"
#include "platform/engine/JsonText.h"

namespace Realtime {

using nlohmann::json;

namespace {
// Absorbs rounding in sums of doubles, both for due times and for the loss carry in Collect.
constexpr double kDueSlack = 1e-9;
// These codes are the first byte of a socket frame. Only kDataBytes is followed by a type byte and
// a msgpack map.
constexpr uint8_t kJoinRoom = 10;
constexpr uint8_t kError = 11;
constexpr uint8_t kLeaveRoom = 12;
constexpr uint8_t kDataBytes = 17;
constexpr double kRequestSeconds = 10.0;
// Room messages nest a value's tag pair inside content entries inside lists and tables.
constexpr int kMaxDepth = 100;

// The second byte of a data frame, for messages sent. Both enums stay below 0x80, the limit
// OnFrame sets for a type it accepts.
enum Out : uint8_t { Event = 1, SetProperties = 2, SetOwner = 3, Leave = 4, Sync = 5 };
enum In : uint8_t {
    JoinAnswer = 101, PlayerEntered = 102, PlayerLeft = 103, OwnerChanged = 104, PropertiesChanged = 105,
    EventIn = 106, Synced = 107, LeftRoom = 108,
};

// The cause a close code tells: 4100 + cause when the service dropped the client on purpose.
DisconnectCause CauseOfClose(const std::string& reason, bool error) {
    // The code is read from the text after "code ", whose five characters are skipped: "code 4103"
    // gives cause 3. A code outside 4101 to 4110 still counts as a drop by the server, while an
    // error or a reason without a code counts as a timeout.
    const auto at = reason.find("code ");
    if (!error && at != std::string::npos) {
        const int code = std::atoi(reason.c_str() + at + 5);
        if (code > 4100 && code <= 4110) return static_cast<DisconnectCause>(code - 4100);
        return DisconnectCause::DisconnectByServer;
    }
    return DisconnectCause::ServerTimeout;
}
}  // namespace

std::string ServiceConnection::HostPort(const std::string& address) {
    std::string rest = address;
    for (const char* scheme : {"http://", "ws://"}) {
        if (rest.rfind(scheme, 0) == 0) rest = rest.substr(std::char_traits<char>::length(scheme));
    }
    while (!rest.empty() && rest.back() == '/') rest.pop_back();
    auto url = Engine::WebSocketUrl::Parse("ws://" + rest);
    if (!url || url->port == 0 || url->path != "/" || !url->query.empty()) return {};
    return url->host + ":" + std::to_string(url->port);
}

// self_ is a shared cell that points to this object. HTTP handlers hold a copy of the cell, so
// they can tell after a wait whether the connection still exists.
ServiceConnection::ServiceConnection(RealtimeClient& client, Engine::World& world, const std::string& address)
    : client_(client), world_(world), http_(Engine::HttpClient::Of(world)), hostPort_(HostPort(address)),
      self_(std::make_shared<ServiceConnection*>(this)) {
    Engine::IoService::Of(world);
    // The Teardown object is kept by the world, so its destructor can make the client release its
    // backend when the world discards it.
    world.Get<Teardown>().world = &world;
}

ServiceConnection::Teardown::~Teardown() {
    // Stays null if no connection ever filled it in. The client is looked up with Find, and there
    // may be none left.
    if (!world) return;
    if (auto* client = world->Find<RealtimeClient>()) client->ReleaseBackend();
}

// The cell is cleared before the requests are cancelled, so a handler that runs from now on
// returns at once and does not touch requests_ during the loop.
ServiceConnection::~ServiceConnection() {
    *self_ = nullptr;
    for (uint64_t id : requests_) http_.Cancel(id);
    ws_.reset();
}

void ServiceConnection::LogError(const std::string& text) const {
    // Debug::LogError takes no world, so the scope sets which world the text is logged in.
    Engine::World::Scope scope(world_);
    Engine::Debug::LogError(text);
}

// Posts JSON and calls done with the response, unless the connection was destroyed in the
// meantime. That makes it sound for done to capture a plain this.
void ServiceConnection::Post(const std::string& path, const json& body,
                             std::function<void(const Engine::HttpResponse&)> done) {
    const std::string text = body.dump();
    auto request = Engine::HttpRequest::PostBytes("http://" + hostPort_ + path,
                                                  std::vector<uint8_t>(text.begin(), text.end()), "application/json");
    request.timeoutSeconds = kRequestSeconds;
    request.connectTimeoutSeconds = kRequestSeconds;
    // The handler needs its own id, which is known only after Send returns, so both sides share
    // this cell.
    auto id = std::make_shared<uint64_t>(0);
    *id = http_.Send(std::move(request), [self = self_, id, done = std::move(done)](const Engine::HttpResponse& r) {
        ServiceConnection* me = *self;
        if (!me) return;
        // Removed before done runs, so requests_ lists only unanswered requests; Settle waits for
        // it to become empty.
        std::erase(me->requests_, *id);
        done(r);
    });
    requests_.push_back(*id);
}

void ServiceConnection::Submit(RealtimeMessage&& msg) {
    // BackendLost has already told the client, so later messages are dropped without an answer.
    if (lost_) return;
    switch (msg.kind) {
        case MessageKind::Connect: {
            // The refusal is queued like a real answer, so the client receives it through Collect
            // and not from inside Submit.
            if (hostPort_.empty()) {
                LogError("[Realtime] connect refused: the realtime service's address is not host:port");
                RealtimeMessage answer = RealtimeMessage::Of(MessageKind::ConnectAnswer);
                answer.cause = DisconnectCause::ExceptionOnConnect;
                Arrive(std::move(answer));
                return;
            }
            json body{{"appVersion", msg.appVersion}, {"userId", msg.userId}, {"nickName", msg.nickName}};
            if (!client_.AuthToken().empty()) body["token"] = client_.AuthToken();
            Post("/realtime/connect", body, [this](const Engine::HttpResponse& r) { OnConnectAnswer(r); });
            return;
        }
        case MessageKind::Join: {
            // A join is accepted only when connected and neither joining nor in a room; otherwise
            // it is ignored without an answer.
            if (!connected_ || joining_ || inRoom_) return;
            joining_ = true;
            // Kept because the frames that finish or refuse the join do not carry the mode.
            joinMode_ = msg.joinMode;
            // The body is JSON text, which has no binary type, so the property tables go in as
            // base64 of their msgpack.
            json options{{"isOpen", msg.options.isOpen},
                         {"isVisible", msg.options.isVisible},
                         {"maxPlayers", msg.options.maxPlayers},
                         {"pluginOptions", msg.options.pluginOptions},
                         {"properties", ServiceCodec::TableBase64(msg.options.properties)}};
            json body{{"mode", static_cast<int32_t>(msg.joinMode)},
                      {"name", msg.roomName},
                      {"appVersion", client_.AppVersion()},
                      {"userId", msg.userId},
                      {"nickName", msg.nickName},
                      {"properties", ServiceCodec::TableBase64(msg.properties)},
                      {"options", std::move(options)}};
            if (!client_.AuthToken().empty()) body["token"] = client_.AuthToken();
            // msg is moved only after the body has been built from it. The handler keeps the
            // request because a refusal must repeat its join mode.
            Post("/realtime/join", body, [this, request = std::move(msg)](const Engine::HttpResponse& r) {
                OnJoinAnswer(request, r);
            });
            return;
        }
        case MessageKind::Leave:
            if (inRoom_) {
                // inRoom_ stays true until the service confirms with LeftRoom, so messages
                // arriving before that are still handled.
                leaving_ = true;
                SendFrame(Out::Leave, json::object());
            }
            return;
        case MessageKind::Disconnect:
            if (ws_) {
                ws_->SendBinary(std::string(1, static_cast<char>(kLeaveRoom)));
                ws_->Close();
            }
            // With inRoom_ cleared and no join pending, a close reported later is not treated as a
            // loss by OnClosed.
            inRoom_ = false;
            connected_ = false;
            return;
        case MessageKind::Event: {
            if (!inRoom_) return;
            json m{{"c", msg.code}, {"k", ServiceCodec::Content(msg.content)}, {"a", static_cast<int32_t>(msg.audience)}};
            // Optional keys are written only when they differ from the default: "t" for a named
            // set of actors, "keep" when true, and "u" for unreliable. The receiving side likewise
            // takes a missing "u" as reliable.
            if (msg.audience == Audience::Actors) m["t"] = msg.actors;
            if (msg.keep) m["keep"] = true;
            if (!msg.reliable) m["u"] = true;
            SendFrame(Out::Event, std::move(m));
            return;
        }
        case MessageKind::SetProperties: {
            if (!inRoom_) return;
            json m{{"a", msg.actor}, {"p", ServiceCodec::Table(msg.properties)}};
            // "x" is present only when the caller gave expected values, so a missing key differs
            // from an empty table.
            if (msg.expected) m["x"] = ServiceCodec::Table(*msg.expected);
            SendFrame(Out::SetProperties, std::move(m));
            return;
        }
        case MessageKind::SetOwner:
            if (inRoom_) SendFrame(Out::SetOwner, json{{"a", msg.actor}});
            return;
        default: return;
    }
}

// Ends a connect in one of three ways: no usable JSON object is an exception, an integer "cause"
// is passed on as the service's refusal, and any other object means connected. Each way queues one
// ConnectAnswer.
void ServiceConnection::OnConnectAnswer(const Engine::HttpResponse& r) {
    RealtimeMessage answer = RealtimeMessage::Of(MessageKind::ConnectAnswer);
    // A failed status gives a null json and unparsable text a discarded one, as exceptions are
    // turned off; neither is an object, so one test covers both.
    const json j = r.IsSuccess() ? Engine::JsonText::Parse<json>(r.Text(), nullptr, false) : json();
    if (!j.is_object()) {
        LogError("[Realtime] connect to the realtime service at " + hostPort_ + " failed: " +
                 (r.hasResponse ? "status " + std::to_string(r.status) : r.error));
        answer.cause = DisconnectCause::ExceptionOnConnect;
    } else if (j.contains("cause") && j["cause"].is_number_integer()) {
        answer.cause = static_cast<DisconnectCause>(j["cause"].get<int32_t>());
    } else {
        connected_ = true;
        // contains comes first because operator[] on a const json must not be used with a missing
        // key.
        if (j.contains("time") && j["time"].is_number()) ObserveTime(j["time"].get<double>());
    }
    Arrive(std::move(answer));
}

// Ends the join but not the connection: connected_ is untouched, so another Join may follow.
void ServiceConnection::JoinRefused(JoinMode mode, int16_t code, const std::string& text) {
    joining_ = false;
    RealtimeMessage answer = RealtimeMessage::Of(MessageKind::JoinAnswer);
    answer.joinMode = mode;
    answer.errorCode = code;
    answer.errorText = text;
    Arrive(std::move(answer));
}

// Handles the HTTP half of a join. On success joining_ stays true, since the join is complete only
// when the JoinAnswer frame arrives over the socket.
void ServiceConnection::OnJoinAnswer(const RealtimeMessage& request, const Engine::HttpResponse& r) {
    // Unlike the connect answer, this one is parsed whatever the status, so that an "error" object
    // sent with a failure status is still read.
    const json j = r.hasResponse ? Engine::JsonText::Parse<json>(r.Text(), nullptr, false) : json();
    if (!j.is_object()) {
        LogError("[Realtime] join request to the realtime service failed: " +
                 (r.hasResponse ? "status " + std::to_string(r.status) : r.error));
        joining_ = false;
        // An answer that is no JSON object ends the whole connection, whereas an "error" in the
        // answer refuses only this join.
        Lost(DisconnectCause::ServerTimeout);
        return;
    }
    if (j.contains("error")) {
        const json& e = j["error"];
        // An error that is not an integer is reported as -1.
        const int16_t code = e.is_number_integer() ? static_cast<int16_t>(e.get<int32_t>()) : int16_t(-1);
        JoinRefused(request.joinMode, code, j.value("message", std::string()));
        return;
    }
    try {
        // A room on another of the service's processes names that process's address.
        std::string hostPort = hostPort_;
        if (j.contains("address")) {
            // Text throws for a missing or mistyped field, and the catch below turns that into a
            // refused join.
            hostPort = HostPort(ServiceCodec::Text(j, "address"));
            if (hostPort.empty()) throw RealtimeValueError("the room's address is not host:port");
        }
        OpenRoom(request, hostPort, ServiceCodec::Text(j, "processId"), ServiceCodec::Text(j, "roomId"),
                 ServiceCodec::Text(j, "sessionId"));
    } catch (const RealtimeValueError& e) {
        LogError(std::string("[Realtime] malformed join answer from the realtime service: ") + e.what());
        JoinRefused(request.joinMode, -1, "malformed join answer");
    }
}

void ServiceConnection::OpenRoom(const RealtimeMessage& request, const std::string& hostPort,
                                 const std::string& processId, const std::string& roomId,
                                 const std::string& sessionId) {
    // The ids go into the socket's request path: only the characters Colyseus itself uses.
    auto plain = [](const std::string& id) {
        // Rules out characters such as '/', '?' and '&' that would change the meaning of the path
        // built below. The cast to unsigned char is required, as isalnum is undefined for negative
        // values.
        return !id.empty() && id.size() <= 256 && std::all_of(id.begin(), id.end(), [](char ch) {
            return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-';
        });
    };
    if (!plain(processId) || !plain(roomId) || !plain(sessionId)) {
        LogError("[Realtime] join answer of the realtime service dropped: a room id that is not plain text");
        JoinRefused(request.joinMode, -1, "malformed join answer");
        return;
    }
    auto url = Engine::WebSocketUrl::Parse("ws://" + hostPort);
    if (!url) {
        JoinRefused(request.joinMode, -1, "no service address");
        return;
    }
    ws_ = std::make_unique<Engine::WebSocketConnection>(world_);
    // Numbering starts over with each socket, so the first frame sent in a room has "s" equal to
    // 1.
    seq_ = 0;
    leaving_ = false;
    Engine::WebSocketConnection::Handlers h;
    h.message = [this](std::string_view data, bool binary) { OnFrame(data, binary); };
    h.closed = [this](const std::string& reason, bool error) { OnClosed(reason, error); };
    ws_->Open(*url, "/" + processId + "/" + roomId + "?sessionId=" + sessionId, std::move(h));
}

// Sends the data code, the type and the payload as msgpack; payload must be a json object, because
// the sequence number is added to it. A Leave as the first frame is 11 04 in hex, followed by 81
// a1 73 01, the map {"s": 1}. Without a socket the frame is dropped and no number is used up.
void ServiceConnection::SendFrame(uint8_t type, json payload) {
    if (!ws_) return;
    payload["s"] = ++seq_;
    std::string frame;
    frame.push_back(static_cast<char>(kDataBytes));
    frame.push_back(static_cast<char>(type));
    const std::vector<uint8_t> bytes = json::to_msgpack(payload);
    frame.append(bytes.begin(), bytes.end());
    ws_->SendBinary(std::move(frame));
}

// Sorts a frame by its first byte. Bad input is logged and dropped, and the connection stays open.
void ServiceConnection::OnFrame(std::string_view data, bool binary) {
    if (!binary || data.empty()) {
        LogError("[Realtime] frame from the realtime service dropped: not binary");
        return;
    }
    const auto code = static_cast<uint8_t>(data[0]);
    if (code == kJoinRoom) {
        // The seat is taken: answer the handshake, after which the room's messages flow.
        if (ws_) ws_->SendBinary(std::string(1, static_cast<char>(kJoinRoom)));
        return;
    }
    if (code == kError) {
        LogError("[Realtime] the realtime service refused the room connection");
        // An error frame settles a pending join only; once in the room it is just logged.
        if (joining_) JoinRefused(joinMode_, RoomError::RoomNotFound, "seat reservation refused");
        return;
    }
    // Below 0x80 a byte is a complete msgpack integer, so the type takes exactly one byte and the
    // map starts at offset 2.
    if (code != kDataBytes || data.size() < 2 || static_cast<uint8_t>(data[1]) >= 0x80) {
        LogError("[Realtime] frame " + std::to_string(code) + " from the realtime service dropped");
        return;
    }
    const auto type = static_cast<uint8_t>(data[1]);
    // Must come before from_msgpack, which recurses with each level of nesting.
    if (!ServiceCodec::WithinDepth(data.substr(2), kMaxDepth)) {
        LogError("[Realtime] message " + std::to_string(type) + " from the realtime service dropped: not msgpack, or nested too deep");
        return;
    }
    // The arguments ask for strict reading, with no bytes left over, and for a discarded value in
    // place of an exception.
    const json m = json::from_msgpack(data.substr(2), true, false);
    if (m.is_discarded() || !m.is_object()) {
        LogError("[Realtime] malformed message " + std::to_string(type) + " from the realtime service dropped");
        return;
    }
    try {
        OnServiceMessage(type, m);
    } catch (const RealtimeValueError& e) {
        LogError("[Realtime] malformed message " + std::to_string(type) + " from the realtime service dropped: " +
                 e.what());
    } catch (const json::exception& e) {
        LogError("[Realtime] malformed message " + std::to_string(type) + " from the realtime service dropped: " +
                 e.what());
    }
}

// Turns a decoded message into a RealtimeMessage. Where one is queued from fields, all of them are
// read before Arrive, so a field that throws leaves nothing half built in the inbox.
void ServiceConnection::OnServiceMessage(uint8_t type, const json& m) {
    switch (type) {
        case In::JoinAnswer: {
            // An answer that no join is waiting for is ignored.
            if (!joining_) return;
            RealtimeMessage msg = RealtimeMessage::Of(MessageKind::JoinAnswer);
            msg.joinMode = joinMode_;
            msg.actor = static_cast<int32_t>(ServiceCodec::Int(m, "a"));
            msg.room = ServiceCodec::Room(ServiceCodec::Field(m, "r"));
            msg.roomName = msg.room.name;
            const json& created = ServiceCodec::Field(m, "n");
            // The field must exist, but a value that is not a boolean counts as false.
            msg.created = created.is_boolean() && created.get<bool>();
            msg.sentAt = ServiceCodec::Number(m, "t");
            ObserveTime(msg.sentAt);
            // The flags change only after every field has been read, so a malformed answer cannot
            // put the client in a room.
            joining_ = false;
            inRoom_ = true;
            Arrive(std::move(msg));
            return;
        }
        case In::PlayerEntered: {
            RealtimeMessage msg = RealtimeMessage::Of(MessageKind::PlayerEntered);
            msg.player = ServiceCodec::Player(ServiceCodec::Field(m, "p"));
            msg.actor = msg.player.actorNumber;
            Arrive(std::move(msg));
            return;
        }
        case In::PlayerLeft: {
            RealtimeMessage msg = RealtimeMessage::Of(MessageKind::PlayerLeft);
            msg.player = ServiceCodec::Player(ServiceCodec::Field(m, "p"));
            // Here actor comes from the message's own "o" field; the number of the player who left
            // is in player.actorNumber.
            msg.actor = static_cast<int32_t>(ServiceCodec::Int(m, "o"));
            Arrive(std::move(msg));
            return;
        }
        case In::OwnerChanged: {
            RealtimeMessage msg = RealtimeMessage::Of(MessageKind::OwnerChanged);
            msg.actor = static_cast<int32_t>(ServiceCodec::Int(m, "o"));
            Arrive(std::move(msg));
            return;
        }
        case In::PropertiesChanged: {
            RealtimeMessage msg = RealtimeMessage::Of(MessageKind::PropertiesChanged);
            msg.sender = static_cast<int32_t>(ServiceCodec::Int(m, "f"));
            msg.actor = static_cast<int32_t>(ServiceCodec::Int(m, "a"));
            msg.properties = ServiceCodec::Table(ServiceCodec::Field(m, "p"));
            Arrive(std::move(msg));
            return;
        }
        case In::EventIn: {
            RealtimeMessage msg = RealtimeMessage::Of(MessageKind::Event);
            msg.sender = static_cast<int32_t>(ServiceCodec::Int(m, "f"));
            msg.sentAt = ServiceCodec::Number(m, "t");
            const int64_t code = ServiceCodec::Int(m, "c");
            // Int allows the full 32-bit range, so without this check the cast would turn 256 into
            // event code 0.
            if (code < 0 || code > 255) throw RealtimeValueError("event code out of range");
            msg.code = static_cast<uint8_t>(code);
            msg.content = ServiceCodec::Content(ServiceCodec::Field(m, "k"));
            msg.reliable = !(m.contains("u") && m["u"].is_boolean() && m["u"].get<bool>());
            ObserveTime(msg.sentAt);
            const int32_t from = msg.sender;
            // Events name their sender to Arrive, so that a script set for that actor can delay or
            // drop them in Collect.
            Arrive(std::move(msg), from);
            return;
        }
        case In::Synced:
            // The maximum keeps a late answer to an earlier sync from lowering the mark that
            // Settle waits on.
            synced_ = std::max<int64_t>(synced_, ServiceCodec::Int(m, "i"));
            ObserveTime(ServiceCodec::Number(m, "t"));
            return;
        case In::LeftRoom:
            // Cleared before the socket is closed, so that OnClosed sees no room and reports no
            // loss.
            inRoom_ = false;
            leaving_ = false;
            Arrive(RealtimeMessage::Of(MessageKind::LeftRoom));
            CloseRoom();
            return;
        default:
            LogError("[Realtime] message of unknown type " + std::to_string(type) + " from the realtime service dropped");
            return;
    }
}

void ServiceConnection::CloseRoom() {
    if (!ws_) return;
    // Not from inside the socket's own handler: it goes at the next frame's collection.
    ws_->Close();
    // The move leaves ws_ null, so a second call does nothing. The socket object lives on in
    // retired_ while its handler may still be running.
    retired_.push_back(std::move(ws_));
}

// Reports a loss only if a room or a pending join was cut off; a close after LeftRoom passes
// quietly.
void ServiceConnection::OnClosed(const std::string& reason, bool error) {
    const bool wasInRoom = inRoom_ || joining_;
    CloseRoom();
    if (!wasInRoom) return;
    inRoom_ = false;
    joining_ = false;
    Lost(CauseOfClose(reason, error));
}

// Runs once per connection. Messages not yet collected are discarded, and the client is told last,
// when the state is already final.
void ServiceConnection::Lost(DisconnectCause cause) {
    if (lost_) return;
    lost_ = true;
    inbox_.clear();
    connected_ = false;
    client_.BackendLost(cause);
}

// Enters unstamped; Collect works out the due time when it first sees the message, so latency
// counts from that collection.
void ServiceConnection::Arrive(RealtimeMessage msg, int32_t from) {
    inbox_.push_back(Arrival{std::move(msg), from, false, 0.0});
}

void ServiceConnection::ObserveTime(double serverTime) {
    // A NaN or infinity would spoil every later ServerTime, because the result is kept as a
    // maximum.
    if (!std::isfinite(serverTime)) return;
    serverAt_ = serverTime;
    localAt_ = now_;
}

// Until a service time is heard, the own clock is used. With 100 heard at local time 5, local time
// 7 gives 102; if 101 is then heard at that same moment, the result stays 102 until the sum passes
// it.
double ServiceConnection::ServerTime() const {
    if (serverAt_ < 0) return now_;
    // The service's clock as last heard plus the own clock since; never going back.
    lastTime_ = std::max(lastTime_, serverAt_ + std::max(0.0, now_ - localAt_));
    return lastTime_;
}

void ServiceConnection::ReportTime(double now) { now_ = now; }

// Replaces the script and restarts the loss count, but keeps lastDue, so messages under the new
// script still come after those already scheduled.
void ServiceConnection::ScriptLink(int32_t fromActor, LinkScript script) {
    auto& l = links_[fromActor];
    l.script = script;
    l.lossCarry = 0.0;
}

// Hands out the messages that are due and keeps the rest. It goes on past a message that is not
// yet due, so a slow link does not hold up the others.
void ServiceConnection::Collect(MessageQueue& out) {
    // This runs outside the socket handlers, so closed sockets can be destroyed here.
    retired_.clear();
    for (auto a = inbox_.begin(); a != inbox_.end();) {
        // Stamped once only; otherwise each call would push the due time further back and count
        // the message again for loss.
        if (!a->stamped) {
            a->stamped = true;
            a->due = now_;
            auto link = links_.find(a->from);
            if (link != links_.end()) {
                Link& l = link->second;
                // Scripted loss applies to unreliable messages alone; reliable ones are only
                // delayed.
                if (!a->msg.reliable) {
                    if (l.script.dropNext > 0) {
                        --l.script.dropNext;
                        a = inbox_.erase(a);
                        continue;
                    }
                    // Loss is spread evenly, not random: a rate of 0.25 drops every fourth
                    // message. Ten additions of 0.1 end just below 1, which is why the test allows
                    // some slack. Messages dropped through dropNext do not add to the carry.
                    l.lossCarry += l.script.lossRate;
                    if (l.lossCarry >= 1.0 - kDueSlack) {
                        l.lossCarry -= 1.0;
                        a = inbox_.erase(a);
                        continue;
                    }
                }
                // One ordered channel per link: a shorter latency never overtakes an earlier message.
                a->due = std::max(now_ + l.script.latency, l.lastDue);
                // If the last due time is 10.2 and the latency falls to 0.05 at time 10.1, the sum
                // of 10.15 is raised to 10.2.
                l.lastDue = a->due;
            }
        }
        if (a->due <= now_ + kDueSlack) {
            out.push_back(std::move(a->msg));
            a = inbox_.erase(a);
        } else {
            ++a;
        }
    }
}

// Waits until what the service has already sent is in inbox_; Collect still has to hand it out.
// False means the timeout passed. A lost connection or having no room returns true, as there is
// nothing more to wait for.
bool ServiceConnection::Settle(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    Engine::World::Scope scope(world_);
    auto pump = [&] {
        // The short wait wakes the loop about every half millisecond, so the deadline is tested
        // even when no work comes in.
        world_.Queue().WaitForWork(std::chrono::microseconds(500));
        world_.Queue().Drain();
    };
    // HTTP answers first: a join in flight ends in a room or a refusal.
    while ((!requests_.empty() || (joining_ && ws_)) && !lost_) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        pump();
    }
    if (!inRoom_ || !ws_ || lost_) {
        world_.Queue().Drain();
        return true;
    }
    // Each sync gets a larger id. The socket keeps order, so once the answer to this id is in,
    // everything the service sent before it has been received as well.
    const int64_t id = nextSync_++;
    SendFrame(Out::Sync, json{{"i", id}});
    // The loop also ends if the room or socket goes away, since then no answer can come.
    while (synced_ < id && inRoom_ && ws_ && !lost_) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        pump();
    }
    return true;
}

}  // namespace Realtime

/*
 * Runs one world's side of the realtime connection: it connects, joins rooms, sends calls and
 * events, and keeps the local copy of the room and its networked views. Requests go through Send
 * or SendEvent to the backend, at once when it is immediate and otherwise through outgoing_, which
 * is emptied at the end of the frame. Incoming messages gather in pending_ and pass through Handle
 * at the start of a frame; the offline backend reaches Handle directly. state_ decides which
 * requests and answers are accepted, so it is set before a message is sent and before a callback
 * is raised.
 */
#include "platform/realtime/RealtimeClient.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/HubConnection.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "platform/realtime/IStreamObserver.h"
#include "platform/realtime/OfflineBackend.h"
#include "platform/realtime/RealtimeHub.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/realtime/ServiceConnection.h"

namespace Realtime {

namespace {
// The size of one actor's id block. Actor 3 hands out 3001 to 3999, and room objects use 1 to 999
// under base 0.
constexpr int32_t kViewsPerActor = 1000;
// Lets a frame whose clock falls a rounding error short of the due time still count as due in
// Serialise.
constexpr double kTimeSlack = 1e-9;

// Lines about a client go to its own world's log, whichever world is current.
struct LogScope {
    // Without a world no scope is opened, and the line goes wherever the current world sends it.
    explicit LogScope(Engine::World* w) {
        if (w) scope.emplace(*w);
    }
    std::optional<Engine::World::Scope> scope;
};
void LogError(Engine::World* w, const std::string& text, const Engine::Object* context = nullptr) {
    LogScope s(w);
    Engine::Debug::LogError(text, context);
}
void LogWarning(Engine::World* w, const std::string& text, const Engine::Object* context = nullptr) {
    LogScope s(w);
    Engine::Debug::LogWarning(text, context);
}

std::string ActorText(int32_t actor) { return "actor " + std::to_string(actor); }

// `what` names the work for the log and is only called when the work fails: streams and calls run
// many times a frame, and their names would otherwise be built for every one.
template <class What, class F>
void Guarded(Engine::World* world, What&& what, int32_t sender, F&& f) {
    // Catching here keeps one failing receiver or observer from stopping the ones after it and the
    // rest of the frame. A RealtimeValueError is logged as malformed input from the sender, other
    // standard exceptions as a failure of the work itself. Something thrown that is neither passes
    // through.
    try {
        f();
    } catch (const RealtimeValueError& e) {
        LogError(world, "[Realtime] malformed " + what() + " from " + ActorText(sender) + " dropped: " + e.what());
    } catch (const std::exception& e) {
        LogError(world, "[Realtime] " + what() + " from " + ActorText(sender) + " failed: " + e.what());
    }
}
}  // namespace

// The client ties itself to the world that is current at construction. Without one it hooks no
// frame events, so OnFrameStart and OnFrameEnd are not run by a world. The tokens are kept because
// the destructor needs them to unsubscribe.
RealtimeClient::RealtimeClient() : world_(Engine::World::CurrentOrNull()) {
    if (!world_) return;
    inputToken_ = world_->inputPolled.Add([this] { OnFrameStart(); }).Detach();
    endToken_ = world_->frameEnded.Add([this] { OnFrameEnd(); }).Detach();
}

RealtimeClient::~RealtimeClient() {
    if (world_) {
        // The two handlers capture this, so they must be gone before the client is.
        world_->inputPolled.Remove(inputToken_);
        world_->frameEnded.Remove(endToken_);
    }
    // Leaving the hub tells the room's other players; nothing here touches the world's objects.
    backend_.reset();
}

RealtimeClient& RealtimeClient::Of(Engine::World& world) {
    if (auto* c = world.Find<RealtimeClient>()) return *c;
    // The constructor takes the current world, so the wanted one has to be current while Get
    // creates the client.
    Engine::World::Scope scope(world);
    return world.Get<RealtimeClient>();
}

RealtimeClient& RealtimeClient::Instance() { return Of(Engine::World::Current()); }

double RealtimeClient::Now() const { return world_ ? world_->TimeData().realtimeSinceStartup : 0.0; }

// Without a backend the local clock stands in, so stamps can be made before a connection exists.
double RealtimeClient::ServerTime() const { return backend_ ? backend_->ServerTime() : Now(); }

int32_t RealtimeClient::ServerTimestamp() const { return RealtimeHub::Stamp(ServerTime()); }

void RealtimeClient::SetNickName(std::string name) {
    // Changes the local copies and sends no message. The name travels with the Connect and Join
    // requests made afterwards.
    nickName_ = std::move(name);
    if (RealtimePlayer* p = room_ ? room_->Find(localActor_) : nullptr) p->nickName = nickName_;
}

void RealtimeClient::SetSendRate(int32_t perSecond) { sendRate_ = std::max(1, perSecond); }
// At least one per second: Serialise divides by this rate, and zero would leave it without a
// finite interval.
void RealtimeClient::SetSerializationRate(int32_t perSecond) { serializationRate_ = std::max(1, perSecond); }

// ---- connection -------------------------------------------------------------------------------

bool RealtimeClient::ConnectToRegion(const std::string& region, const std::string& appVersion) {
    if (region.empty()) {
        LogError(world_, "[Realtime] connect refused: no region given");
        return false;
    }
    return Connect(appVersion);
}

bool RealtimeClient::ConnectUsingSettings(const ConnectSettings& settings, const std::string& appVersion) {
    // The in-process hub, when there is one, stands for any self-hosted address.
    std::string address;
    // Address "hub" with port 5055 becomes "hub:5055", and with port 0 it stays "hub". An empty
    // address is passed on empty, which makes Connect use serviceAddress_.
    if (!settings.address.empty()) {
        address = settings.port > 0 ? settings.address + ":" + std::to_string(settings.port) : settings.address;
    }
    return Connect(appVersion, address);
}

bool RealtimeClient::Connect(const std::string& appVersion, const std::string& address) {
    if (offline_ || state_ != ClientState::Disconnected) return false;
    const std::string& service = address.empty() ? serviceAddress_ : address;
    // A hub is enough by itself. The service path needs both an address and a world, because
    // ServiceConnection is built from *world_ below.
    if (!hub_ && (service.empty() || !world_)) {
        LogError(world_, "[Realtime] connect refused: no realtime service");
        return false;
    }
    appVersion_ = appVersion;
    cause_ = DisconnectCause::None;
    // The message whose handler connects is still at the front: only the ones after it go.
    while (pending_.size() > (inFlight_ ? 1u : 0u)) pending_.pop_back();
    // What was queued for an earlier connection must not go out on the new one.
    outgoing_.clear();
    if (hub_) {
        backend_ = std::make_unique<HubConnection>(*hub_, *this);
    } else {
        backend_ = std::make_unique<ServiceConnection>(*this, *world_, service);
        // Gives the new connection the clock now; the next report comes at the start of a frame.
        backend_->ReportTime(Now());
    }
    // Set before sending, because Handle drops a ConnectAnswer that arrives in another state. True
    // from this method means the request is under way, and the outcome comes through the
    // callbacks.
    state_ = ClientState::Connecting;
    RealtimeMessage msg;
    msg.kind = MessageKind::Connect;
    msg.appVersion = appVersion;
    msg.userId = userId_;
    msg.nickName = nickName_;
    Send(std::move(msg));
    return true;
}

void RealtimeClient::Disconnect() {
    if (state_ == ClientState::Disconnected && !backend_) return;
    // Read now, as CleanupRoom resets room_.
    const bool wasInRoom = room_.has_value();
    if (backend_ && !offline_) {
        Send(RealtimeMessage::Of(MessageKind::Disconnect));
        // Queued messages would wait for the end of the frame, and by then the backend is gone.
        // Flushing here takes the Disconnect out together with what was queued before it.
        SendOutgoingNow();
    }
    CleanupRoom();
    backend_.reset();
    offline_ = false;
    state_ = ClientState::Disconnected;
    cause_ = DisconnectCause::DisconnectByClient;
    // The callbacks follow at the next dispatch, as an answer from the service would.
    RealtimeMessage note;
    note.kind = MessageKind::Disconnect;
    // For this message kind, created carries whether a room was left, and Handle then raises
    // leftRoom before disconnected.
    note.created = wasInRoom;
    pending_.push_back(std::move(note));
}

// Switches between no connection and the offline backend. Unlike Disconnect, it raises its
// callbacks before it returns. Asking for the mode already set does nothing.
void RealtimeClient::SetOfflineMode(bool on) {
    if (on == offline_) return;
    if (on) {
        if (state_ != ClientState::Disconnected) {
            LogError(world_, "[Realtime] offline mode refused while connected");
            return;
        }
        offline_ = true;
        backend_ = std::make_unique<OfflineBackend>(*this);
        backend_->ReportTime(Now());
        // There is no connect handshake offline, so the client is ready to join as soon as the
        // backend exists.
        state_ = ClientState::ConnectedToMaster;
        cause_ = DisconnectCause::None;
        callbacks.connectedToMaster.Raise();
        return;
    }
    bool wasInRoom = room_.has_value();
    CleanupRoom();
    backend_.reset();
    offline_ = false;
    state_ = ClientState::Disconnected;
    if (wasInRoom) callbacks.leftRoom.Raise();
    callbacks.disconnected.Raise();
}

void RealtimeClient::BackendLost(DisconnectCause cause) {
    // Queued rather than handled here: handling a loss destroys the backend, which must not happen
    // underneath a caller that is still running in it. It also keeps the loss behind the messages
    // already received.
    RealtimeMessage msg;
    msg.kind = MessageKind::ConnectionLost;
    msg.cause = cause;
    pending_.push_back(std::move(msg));
}

// ---- rooms ------------------------------------------------------------------------------------

bool RealtimeClient::Join(JoinMode mode, const std::string& name, const RoomOptions& options) {
    if (state_ != ClientState::ConnectedToMaster || !backend_) {
        LogWarning(world_, "[Realtime] room request refused: not ready to join");
        return false;
    }
    // Random and Create may go without a name, while Join and JoinOrCreate need one to look for.
    if (mode != JoinMode::Random && mode != JoinMode::Create && name.empty()) return false;
    RealtimeMessage msg;
    msg.kind = MessageKind::Join;
    msg.joinMode = mode;
    msg.roomName = name;
    msg.options = options;
    msg.userId = userId_;
    msg.nickName = nickName_;
    // Properties set outside a room reach the other players this way.
    msg.properties = localProperties_;
    // Must precede Send. The offline backend answers inside that call, and HandleJoinAnswer
    // ignores an answer unless the state is Joining.
    state_ = ClientState::Joining;
    Send(std::move(msg));
    return true;
}

bool RealtimeClient::CreateRoom(const std::string& name, const RoomOptions& options) {
    return Join(JoinMode::Create, name, options);
}
bool RealtimeClient::JoinRoom(const std::string& name) { return Join(JoinMode::Join, name, {}); }
bool RealtimeClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    return Join(JoinMode::JoinOrCreate, name, options);
}
bool RealtimeClient::JoinRandomRoom() { return Join(JoinMode::Random, "", {}); }

bool RealtimeClient::LeaveRoom() {
    if (!InRoom()) return false;
    // Set before sending for the same reason as in Join: Handle goes back to ConnectedToMaster
    // only from Leaving, and offline that happens inside Send. The room stays until the LeftRoom
    // answer cleans it up.
    state_ = ClientState::Leaving;
    Send(RealtimeMessage::Of(MessageKind::Leave));
    return true;
}

const RealtimePlayer* RealtimeClient::LocalPlayer() const { return Player(localActor_); }

const RealtimePlayer* RealtimeClient::Player(int32_t actor) const { return room_ ? room_->Find(actor) : nullptr; }

bool RealtimeClient::SetRoomOwner(int32_t actor) {
    // The first test also guards the second, which reads room_.
    if (!IsRoomOwner() || !room_->Find(actor)) return false;
    if (actor == localActor_) return true;
    // The local ownerActor is left as it is; it changes when OwnerChanged comes back.
    RealtimeMessage msg;
    msg.kind = MessageKind::SetOwner;
    msg.actor = actor;
    Send(std::move(msg));
    return true;
}

bool RealtimeClient::SetLocalPlayerProperties(const RealtimeTable& properties) {
    if (InRoom()) return SetPlayerProperties(localActor_, properties);
    // Worked out before merging, since afterwards nothing would differ. With {a: 1} stored,
    // setting {a: 1, b: 2} changes b alone, and setting {a: 1} again returns false.
    RealtimeTable changes = localProperties_.ChangedEntries(properties);
    localProperties_.Merge(changes);
    return !changes.Empty();
}

bool RealtimeClient::SetPlayerProperties(int32_t actor, const RealtimeTable& properties, const RealtimeTable* expected) {
    // Outside a room only the local player's own properties can be set, and without an expected
    // table. The two methods call each other but cannot loop: SetLocalPlayerProperties comes back
    // here only when in a room.
    if (!InRoom()) return actor == localActor_ && !expected && SetLocalPlayerProperties(properties);
    RealtimePlayer* player = room_->Find(actor);
    if (!player) return false;
    // A plain set sends just the entries that differ from the local copy. With expected values the
    // request goes out whole, since the condition is not decided here.
    RealtimeTable changes = expected ? properties : player->properties.ChangedEntries(properties);
    if (changes.Empty()) return false;
    // A plain set shows locally at once. A conditional one leaves the copies alone until
    // PropertiesChanged arrives, so a refused change needs no undoing.
    if (!expected) {
        player->properties.Merge(changes);
        // localProperties_ follows the player's entry, so a later join sends the current values.
        if (actor == localActor_) localProperties_.Merge(changes);
    }
    RealtimeMessage msg;
    msg.kind = MessageKind::SetProperties;
    msg.actor = actor;
    msg.properties = std::move(changes);
    if (expected) msg.expected = *expected;
    Send(std::move(msg));
    return true;
}

bool RealtimeClient::SetRoomProperties(const RealtimeTable& properties, const RealtimeTable* expected) {
    if (!InRoom()) return false;
    RealtimeTable changes = expected ? properties : room_->properties.ChangedEntries(properties);
    if (changes.Empty()) return false;
    if (!expected) room_->properties.Merge(changes);
    RealtimeMessage msg;
    msg.kind = MessageKind::SetProperties;
    // A negative actor means the room itself; HandleProperties reads it the same way.
    msg.actor = -1;
    msg.properties = std::move(changes);
    if (expected) msg.expected = *expected;
    Send(std::move(msg));
    return true;
}

// ---- sending ----------------------------------------------------------------------------------

void RealtimeClient::Send(RealtimeMessage&& msg) {
    if (!backend_) return;
    // With an immediate backend the answer is handled, callbacks included, before this returns.
    // Callers therefore finish their own state changes first.
    if (backend_->Immediate()) {
        backend_->Submit(std::move(msg));
    } else {
        outgoing_.push_back(std::move(msg));
    }
}

void RealtimeClient::SendEvent(uint8_t code, EventContent content, Audience audience, std::vector<int32_t> actors,
                               bool keep, bool reliable) {
    if (!backend_) return;
    // Moves content and actors out of the parameters, so it may run once per call; the two paths
    // below each use it once and exclude each other.
    auto fill = [&](RealtimeMessage& msg) {
        msg.kind = MessageKind::Event;
        msg.code = code;
        msg.content = std::move(content);
        msg.audience = audience;
        msg.actors = std::move(actors);
        msg.keep = keep;
        msg.reliable = reliable;
    };
    if (backend_->Immediate()) {
        RealtimeMessage msg;
        fill(msg);
        backend_->Submit(std::move(msg));
        return;
    }
    // Built where it waits: moving a message costs about as much as making one.
    fill(outgoing_.emplace_back());
}

void RealtimeClient::SendOutgoingNow() {
    if (!backend_ || backend_->Immediate() || outgoing_.empty()) return;
    // The queue and the list emptied last time trade places, so neither grows again each frame.
    auto batch = std::move(handedOver_);
    // A moved-from list has no promised contents, so it is emptied before the swap puts it in
    // place of outgoing_.
    batch.clear();
    // From here on, a message sent while the batch is submitted lands in the fresh outgoing_ and
    // waits for the next flush instead of changing the list being walked.
    batch.swap(outgoing_);
    for (auto& msg : batch) {
        // A submit can end in the connection being dropped, and then the rest of the batch has
        // nowhere to go.
        if (!backend_) break;
        backend_->Submit(std::move(msg));
    }
    // Drops the messages but keeps the storage for the next swap.
    batch.clear();
    handedOver_ = std::move(batch);
}

// Sends the call to the target's audience and, where runHere is set, runs it locally as well. The
// local run comes after sending but does not wait for the service. True means the call was sent or
// run, not that a receiver handled it.
bool RealtimeClient::SendCall(RealtimeView& view, uint8_t code, RealtimeTarget target, RealtimeList args) {
    if (!InRoom()) return false;
    if (view.ViewID() == 0) {
        LogError(world_, "[Realtime] call " + std::to_string(code) + " on a view without an id not sent",
                                &view);
        return false;
    }
    RemoteCall call{view.ViewID(), view.Prefix(), ServerTimestamp(), code, std::move(args)};
    bool runHere = false;
    switch (target) {
        // The message goes to Others because the local run covers this client; an audience of All
        // would make it run here twice.
        case RealtimeTarget::All: SendEvent(EventCode::Call, call.Encode(), Audience::Others); runHere = true; break;
        case RealtimeTarget::Others: SendEvent(EventCode::Call, call.Encode(), Audience::Others); break;
        case RealtimeTarget::RoomOwner:
            // The room owner runs the call directly, with no message and no delay.
            if (IsRoomOwner()) {
                runHere = true;
            } else {
                SendEvent(EventCode::Call, call.Encode(), Audience::RoomOwner);
            }
            break;
        // The kept variants differ from their plain counterparts only in the keep flag on the
        // event.
        case RealtimeTarget::AllKept:
            SendEvent(EventCode::Call, call.Encode(), Audience::Others, {}, true);
            runHere = true;
            break;
        case RealtimeTarget::OthersKept: SendEvent(EventCode::Call, call.Encode(), Audience::Others, {}, true); break;
        // No local run: this client's copy comes back through the service and takes its place in
        // the same delivery order as other messages.
        case RealtimeTarget::AllViaServer: SendEvent(EventCode::Call, call.Encode(), Audience::All); break;
        case RealtimeTarget::AllViaServerKept: SendEvent(EventCode::Call, call.Encode(), Audience::All, {}, true); break;
        case RealtimeTarget::SenderViaServer:
            // A round trip to the sender alone, for a call that should run here in service order.
            SendEvent(EventCode::Call, call.Encode(), Audience::Actors, {localActor_});
            break;
        case RealtimeTarget::Plugin: SendEvent(EventCode::Call, call.Encode(), Audience::Plugin); break;
        case RealtimeTarget::LocalOnly: runHere = true; break;
        // This target carries no actor number, so the call is refused; SendCallTo is the way to
        // reach one player.
        case RealtimeTarget::Player:
            LogError(world_, "[Realtime] a call to one player needs its actor number", &view);
            return false;
    }
    // A receiver may destroy the view while the call runs. The reference shows that, and
    // outgoingCall is then not raised with a dead view.
    Engine::Ref<RealtimeView> keep(&view);
    // RunCall takes the call by value and empties its own copy, so call.args is still whole for
    // outgoingCall below.
    if (runHere) RunCall(call, localActor_, ServerTime());
    if (keep) outgoingCall.Raise(view, code, target, -1, call.args);
    return true;
}

bool RealtimeClient::SendCallTo(RealtimeView& view, uint8_t code, int32_t actor, RealtimeList args) {
    if (!InRoom() || view.ViewID() == 0) return false;
    RemoteCall call{view.ViewID(), view.Prefix(), ServerTimestamp(), code, std::move(args)};
    Engine::Ref<RealtimeView> keep(&view);
    // A call to oneself skips the backend and runs before this method returns.
    if (actor == localActor_) {
        RunCall(call, localActor_, ServerTime());
    } else {
        SendEvent(EventCode::Call, call.Encode(), Audience::Actors, {actor});
    }
    if (keep) outgoingCall.Raise(view, code, RealtimeTarget::Player, actor, call.args);
    return true;
}

void RealtimeClient::RunOfflinePlugin(const RemoteCall& call) {
    if (!offlinePlugin_) {
        LogWarning(world_, "[Realtime] offline call " + std::to_string(call.code) +
                                  " to the plugin dropped: no offline plugin registered");
        return;
    }
    // The local player is the sender here, as there is no one else in an offline room. The time is
    // the current one because the call has not travelled.
    MessageInfo info{localActor_, call.viewId, ServerTime(), call.stamp};
    RealtimeArgs args(call.args, info);
    // The handler runs guarded like a receiver, so an argument it fails to read is logged instead
    // of thrown into the code that sent the call.
    Guarded(world_, [code = call.code] { return "call " + std::to_string(code) + " to the offline plugin"; },
            localActor_, [&] { offlinePlugin_(call.code, args); });
}

void RealtimeClient::RunCall(RemoteCall call, int32_t sender, double sentAt) {
    // Moves the arguments out of call. Deliver takes them from args and uses call just for its
    // view, prefix and code.
    RealtimeArgs args(std::move(call.args), MessageInfo{sender, call.viewId, sentAt, call.stamp});
    Deliver(call, args, sender);
}

void RealtimeClient::RunReceivedCall(const RemoteCall& call, const EventContent& content, const RealtimeList* argsIn,
                                     int32_t sender, double sentAt) {
    const MessageInfo info{sender, call.viewId, sentAt, call.stamp};
    // With a list inside the content, args borrows it and holds the content to keep it alive. A
    // call sent without arguments has no list and gets an empty one, so receivers need no special
    // case.
    RealtimeArgs args = argsIn ? RealtimeArgs(content, *argsIn, info) : RealtimeArgs(RealtimeList{}, info);
    Deliver(call, args, sender);
}

void RealtimeClient::Deliver(const RemoteCall& call, const RealtimeArgs& args, int32_t sender) {
    // A call may arrive after its view was destroyed or before it exists here; it is logged and
    // dropped, not held back for later.
    RealtimeView* view = views_.Find(call.viewId);
    if (!view) {
        LogWarning(world_, "[Realtime] call " + std::to_string(call.code) + " for unknown view " +
                                  std::to_string(call.viewId) + " from " + ActorText(sender) + " dropped");
        return;
    }
    // The prefix tells apart views that share an id: a call made under prefix 2 does not reach a
    // view with prefix 3.
    if (call.prefix != view->Prefix()) {
        LogWarning(world_, "[Realtime] call " + std::to_string(call.code) + " for view " +
                                  std::to_string(call.viewId) + " with level prefix " + std::to_string(call.prefix) +
                                  " (view has " + std::to_string(view->Prefix()) + ") from " + ActorText(sender) +
                                  " dropped");
        return;
    }
    // A copy: a receiver may add or remove components. Into the kept list, taken while in use (a
    // receiver's own call gets a list of its own), so a call allocates none.
    auto receivers = std::move(receivers_);
    const auto& current = view->Receivers();
    receivers.assign(current.begin(), current.end());
    bool handled = false;
    for (auto& [ref, receiver] : receivers) {
        // An earlier receiver may have removed this component after the list was copied.
        if (!ref.Get()) continue;
        // The call stands left of the ||, so later receivers still get it once one has returned
        // true. With results true then false, handled stays true. A receiver that throws leaves
        // the value as it was.
        Guarded(world_,
                [code = call.code, id = call.viewId] {
                    return "call " + std::to_string(code) + " on view " + std::to_string(id);
                },
                sender, [&, target = receiver] { handled = target->OnEventFired(call.code, args) || handled; });
    }
    // A view with no receivers stays silent; the warning is for a code that the existing ones did
    // not know.
    if (!handled && !receivers.empty()) {
        LogWarning(world_, "[Realtime] call " + std::to_string(call.code) + " on view " +
                                  std::to_string(call.viewId) + " from " + ActorText(sender) + " handled by no receiver");
    }
    // Emptied before it goes back, so the kept list holds no references between calls, just its
    // storage.
    receivers.clear();
    receivers_ = std::move(receivers);
}

// ---- views ------------------------------------------------------------------------------------

bool RealtimeClient::RegisterView(RealtimeView& view) {
    // The first view keeps a contested id, and the newcomer is refused.
    if (views_.Add(view)) return true;
    LogError(world_, "[Realtime] view id " + std::to_string(view.ViewID()) + " is already in use", &view);
    return false;
}

void RealtimeClient::UnregisterView(const RealtimeView& view) { views_.Remove(view); }

// Returns a free view id from the local actor's block, or from the shared room block, and 0 when
// the block is full. It reserves nothing: an id counts as taken once a view holds it in views_.
int32_t RealtimeClient::AllocateViewId(bool roomObject) {
    const int32_t base = roomObject ? 0 : localActor_ * kViewsPerActor;
    int32_t& last = lastSubId_[base];
    for (int32_t tries = 0; tries < kViewsPerActor - 1; ++tries) {
        // Steps through 1 to 999 and wraps. For actor 2, a last value of 0 gives 2001 and 999
        // gives 2001 again. Going on from the last value, not from 1, puts off reusing an id that
        // was just freed.
        last = last % (kViewsPerActor - 1) + 1;
        if (!views_.Contains(base + last)) return base + last;
    }
    return 0;
}

Engine::GameObject* RealtimeClient::BuildPrefab(const std::string& prefab, glm::vec3 position, glm::quat rotation) {
    // A registered factory replaces the resource templates completely; its null result is not
    // retried with them.
    if (prefabFactory_) return prefabFactory_(prefab, position, rotation);
    if (!world_) return nullptr;
    auto tmpl = world_->resources().LoadTemplate(prefab);
    if (!tmpl) return nullptr;
    Engine::GameObject* go = world_->resources().Instantiate(*tmpl);
    if (go) {
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(rotation);
    }
    return go;
}

Engine::GameObject* RealtimeClient::Instantiate(const std::string& prefab, glm::vec3 position, glm::quat rotation,
                                                RealtimeList data) {
    return InstantiateAs(prefab, position, rotation, std::move(data), false);
}

Engine::GameObject* RealtimeClient::InstantiateRoomObject(const std::string& prefab, glm::vec3 position,
                                                          glm::quat rotation, RealtimeList data) {
    // Outside a room this check lets the request through, and InstantiateAs refuses it with its
    // own message.
    if (InRoom() && !IsRoomOwner()) {
        LogError(world_, "[Realtime] only the room owner creates room objects (\"" + prefab + "\")");
        return nullptr;
    }
    return InstantiateAs(prefab, position, rotation, std::move(data), true);
}

Engine::GameObject* RealtimeClient::InstantiateAs(const std::string& prefab, glm::vec3 position, glm::quat rotation,
                                                  RealtimeList data, bool roomObject) {
    if (!InRoom()) {
        LogError(world_, "[Realtime] instantiating \"" + prefab + "\" needs a room");
        return nullptr;
    }
    // Found before anything is built, so a full block leaves no stray object behind.
    int32_t id = AllocateViewId(roomObject);
    if (id == 0) {
        LogError(world_, "[Realtime] no free view id for \"" + prefab + "\"");
        return nullptr;
    }
    Engine::GameObject* go = BuildPrefab(prefab, position, rotation);
    RealtimeView* view = go ? go->GetComponent<RealtimeView>() : nullptr;
    if (!view) {
        LogError(world_, "[Realtime] networked template \"" + prefab + "\" is missing or has no view");
        // An object without a view cannot be networked, so it goes at once instead of staying as a
        // purely local one.
        if (go && world_) world_->DestroyImmediate(go);
        return nullptr;
    }
    // Owner, creator and data are set before the id, as in HandleInstantiate, so the view has its
    // network state by the time it can be found. This also has to come before data is moved into
    // the content below.
    view->SetNetworkState(roomObject ? 0 : localActor_, localActor_, roomObject, true, data);
    view->SetViewID(id);
    EventContent content;
    content.Set(EventKey::ViewId, id);
    content.Set(EventKey::Prefab, prefab);
    content.Set(EventKey::Position, position);
    content.Set(EventKey::Rotation, rotation);
    // Data and prefix are left out when empty or zero, and the receiving side then puts in an
    // empty list and 0. The other entries are required by HandleInstantiate.
    if (!data.empty()) content.Set(EventKey::Data, std::move(data));
    content.Set(EventKey::RoomObject, roomObject);
    if (view->Prefix() > 0) content.Set(EventKey::Prefix, view->Prefix());
    SendEvent(EventCode::Instantiate, std::move(content), Audience::Others);
    // The event went to Others, so the creator has to raise its own callback.
    callbacks.networkObjectInstantiated.Raise(MessageInfo{localActor_, id, ServerTime(), ServerTimestamp()});
    return go;
}

void RealtimeClient::DestroyViewObject(RealtimeView& view) {
    // Taken out of the table first: the object may outlive this call, but messages for its id must
    // no longer find it.
    views_.Remove(view);
    if (world_ && view.gameObject()) world_->Destroy(view.gameObject());
}

bool RealtimeClient::Destroy(RealtimeView& view) {
    if (InRoom()) {
        // In a room only the view's current owner may destroy it. Outside a room there is nobody
        // to tell, and the object simply goes.
        if (!view.IsMine()) {
            LogWarning(world_, "[Realtime] view " + std::to_string(view.ViewID()) +
                                      " not destroyed: it belongs to " + ActorText(view.EffectiveOwner()));
            return false;
        }
        // Sent while the view is still whole, because the event needs its id.
        SendEvent(EventCode::Destroy, EventContent{{EventKey::ViewId, view.ViewID()}}, Audience::Others);
    }
    DestroyViewObject(view);
    return true;
}

bool RealtimeClient::TransferOwnership(RealtimeView& view, int32_t actor) {
    // Actor 0 gives the view to whoever is the room owner and so needs no lookup. Another actor
    // has to be in the room.
    if (!InRoom() || !view.IsMine() || (actor != 0 && !room_->Find(actor))) return false;
    int32_t previous = view.OwnerActor();
    // Giving it to the actor already recorded counts as success without a message or callback.
    if (previous == actor) return true;
    view.SetOwnerActor(actor);
    SendEvent(EventCode::Ownership, EventContent{{EventKey::ViewId, view.ViewID()}, {EventKey::Owner, actor}},
              Audience::Others);
    callbacks.ownershipTransferred.Raise(view, previous);
    return true;
}

bool RealtimeClient::RequestOwnership(RealtimeView& view) {
    if (!InRoom()) return false;
    // IsMine alone is not enough to stop here. Room ownership can make a view with owner 0 ours,
    // and the request then still goes on to record this actor by number.
    if (view.IsMine() && view.OwnerActor() == localActor_) return true;
    switch (view.Ownership()) {
        case OwnershipOption::Fixed:
            LogWarning(world_, "[Realtime] view " + std::to_string(view.ViewID()) + " has fixed ownership");
            return false;
        // Takes effect here at once, without waiting for an answer. The Takeover entry makes the
        // other clients judge it by the take-over rule instead of the hand-over rule in
        // HandleOwnership.
        case OwnershipOption::Takeover: {
            int32_t previous = view.OwnerActor();
            view.SetOwnerActor(localActor_);
            SendEvent(EventCode::Ownership,
                      EventContent{{EventKey::ViewId, view.ViewID()}, {EventKey::Owner, localActor_},
                                   {EventKey::Takeover, true}},
                      Audience::Others);
            callbacks.ownershipTransferred.Raise(view, previous);
            return true;
        }
        case OwnershipOption::Request:
            // Sent to the current owner alone, whose client raises ownershipRequested. True means
            // the question was asked; the owner number changes only if a transfer follows.
            SendEvent(EventCode::OwnershipRequest, EventContent{{EventKey::ViewId, view.ViewID()}}, Audience::Actors,
                      {view.EffectiveOwner()});
            return true;
    }
    return false;
}

void RealtimeClient::CleanupRoom() {
    for (RealtimeView* v : views_.Live()) {
        // Scene views belong to the loaded scene, not to the room, so they stay.
        if (!v->IsSceneView()) DestroyViewObject(*v);
    }
    room_.reset();
    // Back to no actor. Callers that still need to know whether there was a room read that before
    // calling this.
    localActor_ = -1;
    nextSerialise_ = -1.0;
}

// ---- frame ------------------------------------------------------------------------------------

void RealtimeClient::OnFrameStart() {
    if (backend_) {
        // Reported before collecting, so the backend decides what is due by this frame's clock.
        backend_->ReportTime(Now());
        backend_->Collect(pending_);
    }
    // Only what is here now: messages that arrive during dispatch wait for the next frame.
    // A frame started from inside a handler leaves that handler's message where it is.
    const size_t skip = inFlight_ ? 1 : 0;
    // Fixed before the loop. With four messages queued and one of them held by an outer handler,
    // this frame handles three; what handlers add meanwhile raises the size but not the count.
    size_t count = pending_.size() - skip;
    // The size is tested again each time because a handler can shorten the queue, as Connect does.
    // Pausing stops after the current message and leaves the rest in order for a later frame.
    while (count-- > 0 && !paused_ && pending_.size() > skip) {
        if (skip) {
            // Closed up from the back: erasing near the front of a deque would move the held message.
            RealtimeMessage msg = std::move(pending_[1]);
            std::move(pending_.begin() + 2, pending_.end(), pending_.begin() + 1);
            pending_.pop_back();
            Handle(msg);
            continue;
        }
        // Handled in place and dropped afterwards, also when a handler throws.
        struct Done {
            RealtimeClient& c;
            ~Done() {
                // The flag and the front message go together: while inFlight_ is set, the front of
                // pending_ is the message being handled, and Connect and a nested frame both rely
                // on that.
                c.inFlight_ = false;
                c.pending_.pop_front();
            }
        } done{*this};
        inFlight_ = true;
        // The reference stays good while the handler runs, since adding at the end of a deque does
        // not move its elements.
        Handle(pending_.front());
    }
}

void RealtimeClient::OnFrameEnd() {
    // Streams are written first so that they leave in the same frame's flush.
    Serialise();
    SendOutgoingNow();
}

void RealtimeClient::Serialise() {
    // Offline there is nobody to read a stream, so none is written.
    if (!InRoom() || offline_ || !backend_) return;
    const double now = Now();
    // A negative value means streaming has not started since the room was joined, so the first
    // stream is due at once.
    if (nextSerialise_ < 0) nextSerialise_ = now;
    if (now + kTimeSlack < nextSerialise_) return;
    // Adding the interval to the due time, not to now, keeps the average rate steady. At 10 per
    // second, a stream due at 5.00 and written at 5.03 is followed by one at 5.10.
    nextSerialise_ += 1.0 / serializationRate_;
    // After a long frame the missed turns are skipped instead of sent in a burst. Due at 5.00 but
    // reached at 5.50, the sum 5.10 is already past, so the next is 5.60.
    if (nextSerialise_ + kTimeSlack < now) nextSerialise_ = now + 1.0 / serializationRate_;
    // Taken while in use: a handler that streams again meanwhile gets a list of its own.
    std::vector<IStreamObserver*> observers = std::move(observers_);
    for (RealtimeView* view : views_.Live()) {
        if (!view->IsMine()) continue;
        view->Observers(observers);
        if (observers.empty()) continue;
        RealtimeStream stream(true);
        MessageInfo info{localActor_, view->ViewID(), ServerTime(), ServerTimestamp()};
        for (IStreamObserver* o : observers) {
            Guarded(world_, [id = info.viewId] { return "stream write of view " + std::to_string(id); }, localActor_,
                    [&] { o->OnSerializeView(stream, info); });
        }
        // Comes before the values are counted and taken, so a handler can still add to the stream.
        callbacks.streamSerialised.Raise(stream, info);
        // Nothing written means nothing sent, and the observers are asked again at the next turn.
        if (stream.Count() == 0) continue;
        // Built in place: a braced list would copy every written value once more.
        std::vector<EventContent::Entry> entries;
        entries.reserve(3);
        entries.emplace_back(EventKey::ViewId, view->ViewID());
        entries.emplace_back(EventKey::Values, stream.TakeValues());
        // HandleStream checks this sending time against its own server time and drops the stream
        // if the two are too far apart.
        entries.emplace_back(EventKey::Time, ServerTime());
        // Neither kept nor reliable: a lost stream is followed by a newer one at the next
        // interval.
        SendEvent(EventCode::Stream, EventContent(std::move(entries)), Audience::Others, {}, false, false);
    }
    observers_ = std::move(observers);
}

// ---- receiving --------------------------------------------------------------------------------

void RealtimeClient::DispatchNow(RealtimeMessage msg) { Handle(msg); }

// Applies one message to the client's state and then raises the matching callbacks. Handlers may
// call back into the client, so state is settled before a callback is raised, and room_ is looked
// at again where it is needed afterwards.
void RealtimeClient::Handle(RealtimeMessage& msg) {
    switch (msg.kind) {
        case MessageKind::ConnectAnswer:
            // An answer that comes after the attempt was given up is ignored.
            if (state_ != ClientState::Connecting) return;
            if (msg.cause != DisconnectCause::None) {
                // Backend and state are reset before the callback, so a failedToConnect handler
                // can call Connect again straight away; Connect refuses unless the state is
                // Disconnected.
                backend_.reset();
                state_ = ClientState::Disconnected;
                cause_ = msg.cause;
                callbacks.failedToConnect.Raise(msg.cause);
                return;
            }
            state_ = ClientState::ConnectedToMaster;
            callbacks.connectedToService.Raise();
            callbacks.connectedToMaster.Raise();
            return;
        case MessageKind::JoinAnswer: HandleJoinAnswer(msg); return;
        case MessageKind::LeftRoom:
            // The room is gone and the state is back before leftRoom is raised, so its handler can
            // ask for the next room at once.
            CleanupRoom();
            if (state_ == ClientState::Leaving) state_ = ClientState::ConnectedToMaster;
            callbacks.leftRoom.Raise();
            return;
        case MessageKind::PlayerEntered: {
            if (!room_) return;
            // Adds the player, or overwrites an entry already there for that actor number.
            RealtimePlayer& p = room_->players[msg.player.actorNumber];
            p = msg.player;
            // The flag is relative to each client, and a player who enters is not this one.
            p.isLocal = false;
            callbacks.playerEntered.Raise(p);
            return;
        }
        case MessageKind::PlayerLeft: HandlePlayerLeft(msg); return;
        case MessageKind::OwnerChanged: {
            if (!room_ || !room_->Find(msg.actor)) return;
            room_->ownerActor = msg.actor;
            callbacks.roomOwnerSwitched.Raise(*room_->Find(msg.actor));
            return;
        }
        case MessageKind::PropertiesChanged: HandleProperties(msg); return;
        case MessageKind::Event: HandleEvent(msg); return;
        case MessageKind::Disconnect:
            // This is the note queued by Disconnect; the room itself was cleaned up there, and
            // created says whether there was one.
            if (msg.created) callbacks.leftRoom.Raise();
            callbacks.disconnected.Raise();
            return;
        case MessageKind::ConnectionLost: {
            // A loss can still be queued when the connection has already been closed here. There
            // is then nothing left to drop and nothing to report.
            if (!backend_ || offline_) return;
            // Both facts are read before the lines below overwrite them.
            const bool connecting = state_ == ClientState::Connecting;
            const bool wasInRoom = room_.has_value();
            CleanupRoom();
            backend_.reset();
            state_ = ClientState::Disconnected;
            cause_ = msg.cause;
            if (connecting) {
                callbacks.failedToConnect.Raise(msg.cause);
            } else {
                // Losing an established connection raises leftRoom if there was a room, then the
                // cause, then disconnected.
                if (wasInRoom) callbacks.leftRoom.Raise();
                callbacks.connectionFailed.Raise(msg.cause);
                callbacks.disconnected.Raise();
            }
            return;
        }
        default: return;
    }
}

void RealtimeClient::HandleJoinAnswer(RealtimeMessage& msg) {
    if (state_ != ClientState::Joining) return;
    if (msg.errorCode != 0) {
        // Set before the failure callback so that its handler can try another room.
        state_ = ClientState::ConnectedToMaster;
        switch (msg.joinMode) {
            case JoinMode::Create: callbacks.roomCreationFailed.Raise(msg.errorCode, msg.errorText); break;
            case JoinMode::Random: callbacks.randomJoinFailed.Raise(msg.errorCode, msg.errorText); break;
            // Join and JoinOrCreate share this callback.
            default: callbacks.roomJoinFailed.Raise(msg.errorCode, msg.errorText); break;
        }
        return;
    }
    room_ = std::move(msg.room);
    localActor_ = msg.actor;
    if (RealtimePlayer* me = room_->Find(localActor_)) {
        me->isLocal = true;
        // The room's version of the local properties wins, so later changes are compared with what
        // the service holds.
        localProperties_ = me->properties;
    }
    state_ = ClientState::InRoom;
    // Starts the stream timer afresh, which makes the first streams due at the next frame end.
    nextSerialise_ = -1.0;
    // The room and the local player are in place for both callbacks, and roomCreated comes first.
    if (msg.created) callbacks.roomCreated.Raise();
    callbacks.joinedRoom.Raise();
}

void RealtimeClient::HandlePlayerLeft(RealtimeMessage& msg) {
    if (!room_) return;
    const int32_t leaver = msg.player.actorNumber;
    RealtimePlayer left = msg.player;
    // Erased before the owner is set, so a message naming the leaver as owner finds no such player
    // and leaves ownerActor alone.
    room_->players.erase(leaver);
    const int32_t previousOwner = room_->ownerActor;
    if (room_->Find(msg.actor)) room_->ownerActor = msg.actor;
    // The same rule as the service: the leaver's own objects go, what it held returns.
    for (RealtimeView* v : views_.Live()) {
        // If actor 3 leaves, a view it created is destroyed even when actor 2 holds it now. A view
        // created by 2 and held by 3 goes back to 2, and a room object held by 3 goes back to 0,
        // the room owner.
        if (!v->IsSceneView() && !v->IsRoomObject() && v->CreatorActor() == leaver) {
            DestroyViewObject(*v);
        } else if (v->OwnerActor() == leaver) {
            v->SetOwnerActor(!v->IsRoomObject() && room_->Find(v->CreatorActor()) ? v->CreatorActor() : 0);
        }
    }
    callbacks.playerLeft.Raise(left);
    // A playerLeft handler may have left the room, so room_ is tested again. The owner change is
    // reported after the departure and only if there was one.
    if (room_ && room_->ownerActor != previousOwner) {
        if (const RealtimePlayer* owner = room_->Find(room_->ownerActor)) callbacks.roomOwnerSwitched.Raise(*owner);
    }
}

void RealtimeClient::HandleProperties(RealtimeMessage& msg) {
    if (!room_) return;
    // Applies to changes of the room and of single players alike, and comes before anything is
    // merged.
    if (!RealtimeRoom::MaySetProperties(msg.sender, room_->ownerActor, msg.actor)) {
        LogWarning(world_, "[Realtime] property change from " + ActorText(msg.sender) + " for " +
                               (msg.actor < 0 ? std::string("the room") : ActorText(msg.actor)) +
                               " dropped: not its own");
        return;
    }
    if (msg.actor < 0) {
        room_->properties.Merge(msg.properties);
        callbacks.roomPropertiesChanged.Raise(msg.properties);
        return;
    }
    RealtimePlayer* p = room_->Find(msg.actor);
    if (!p) return;
    // For a change made here without expected values this repeats the earlier local merge. For a
    // conditional one it is where the values first appear.
    p->properties.Merge(msg.properties);
    // Kept in step so that the next join sends what the players here last saw.
    if (msg.actor == localActor_) localProperties_.Merge(msg.properties);
    callbacks.playerPropertiesChanged.Raise(*p, msg.properties);
}

void RealtimeClient::HandleEvent(RealtimeMessage& msg) {
    switch (msg.code) {
        case EventCode::Call: {
            std::string error;
            const RealtimeList* argsIn = nullptr;
            // The decoded call leaves its arguments inside msg.content, and argsIn points to them
            // there. The content is therefore passed along to RunReceivedCall, which keeps it
            // alive for as long as the arguments are in use.
            auto call = RemoteCall::DecodeInPlace(msg.content, error, argsIn);
            if (!call) {
                LogError(world_, "[Realtime] malformed call from " + ActorText(msg.sender) + " dropped: " + error);
                return;
            }
            RunReceivedCall(*call, msg.content, argsIn, msg.sender, msg.sentAt);
            return;
        }
        case EventCode::Stream: HandleStream(msg); return;
        case EventCode::Instantiate: HandleInstantiate(msg); return;
        case EventCode::Destroy: {
            const RealtimeValue* id = msg.content.Find(EventKey::ViewId);
            // A missing or mistyped id and an unknown view both end as null, and the event then
            // has no effect. The type is tested before AsInt32 reads the value.
            RealtimeView* view = id && id->Is(ValueType::Int32) ? views_.Find(id->AsInt32()) : nullptr;
            if (view) DestroyViewObject(*view);
            return;
        }
        case EventCode::Ownership: HandleOwnership(msg); return;
        case EventCode::OwnershipRequest: {
            const RealtimeValue* id = msg.content.Find(EventKey::ViewId);
            RealtimeView* view = id && id->Is(ValueType::Int32) ? views_.Find(id->AsInt32()) : nullptr;
            // Nothing changes hands here. A handler that agrees calls TransferOwnership with the
            // requesting actor.
            if (view) callbacks.ownershipRequested.Raise(*view, msg.sender);
            return;
        }
        // Codes the client does not use itself are handed to the game with content and sender.
        default: eventReceived.Raise(msg.code, msg.content, msg.sender); return;
    }
}

void RealtimeClient::HandleStream(const RealtimeMessage& msg) {
    const RealtimeValue* id = msg.content.Find(EventKey::ViewId);
    const RealtimeValue* values = msg.content.Find(EventKey::Values);
    const RealtimeValue* time = msg.content.Find(EventKey::Time);
    if (!id || !id->Is(ValueType::Int32) || !values || !values->Is(ValueType::List) || !time ||
        !time->Is(ValueType::Double)) {
        LogError(world_, "[Realtime] malformed stream from " + ActorText(msg.sender) + " dropped");
        return;
    }
    RealtimeView* view = views_.Find(id->AsInt32());
    // A stream still under way when this client became the owner must not overwrite the state it
    // now controls.
    if (!view || view->IsMine()) return;
    // Only the effective owner writes a view, so a late stream from a previous owner is dropped
    // too.
    if (msg.sender != view->EffectiveOwner()) {
        LogWarning(world_, "[Realtime] stream of view " + std::to_string(view->ViewID()) + " from " +
                               ActorText(msg.sender) + " dropped: not the view's owner");
        return;
    }
    const double sent = time->AsDouble();
    // The finite test is needed by itself: a comparison with NaN is false, so NaN would pass the
    // skew test.
    if (!std::isfinite(sent) || std::fabs(sent - ServerTime()) > kMaxStreamSkew) {
        LogError(world_, "[Realtime] stream of view " + std::to_string(view->ViewID()) + " from " +
                             ActorText(msg.sender) + " dropped: sent at " + std::to_string(sent) +
                             " s, server time " + std::to_string(ServerTime()) + " s");
        return;
    }
    // The message outlives the reading: its values are read in place.
    auto stream = RealtimeStream::Reading(values->AsList());
    // Observers get the time the values were written, taken from the stream, not the time the
    // message was sent.
    MessageInfo info{msg.sender, view->ViewID(), sent, RealtimeHub::Stamp(sent)};
    std::vector<IStreamObserver*> observers = std::move(observers_);
    view->Observers(observers);
    for (IStreamObserver* o : observers) {
        Guarded(world_, [id = info.viewId] { return "stream of view " + std::to_string(id); }, msg.sender,
                [&] { o->OnSerializeView(stream, info); });
    }
    // Handed back before the callback, so a handler that streams can use the kept list again.
    observers_ = std::move(observers);
    callbacks.streamSerialised.Raise(stream, info);
}

void RealtimeClient::HandleInstantiate(const RealtimeMessage& msg) {
    const RealtimeValue* id = msg.content.Find(EventKey::ViewId);
    const RealtimeValue* prefab = msg.content.Find(EventKey::Prefab);
    const RealtimeValue* pos = msg.content.Find(EventKey::Position);
    const RealtimeValue* rot = msg.content.Find(EventKey::Rotation);
    const RealtimeValue* data = msg.content.Find(EventKey::Data);
    const RealtimeValue* room = msg.content.Find(EventKey::RoomObject);
    const RealtimeValue* prefix = msg.content.Find(EventKey::Prefix);
    // Presence and type are checked together, because the reads below use the values directly.
    // Data and prefix may be missing, but a wrong type in either still drops the event.
    if (!id || !id->Is(ValueType::Int32) || !prefab || !prefab->Is(ValueType::String) || !pos ||
        !pos->Is(ValueType::Vector3) || !rot || !rot->Is(ValueType::Quaternion) || (data && !data->Is(ValueType::List)) ||
        !room || !room->Is(ValueType::Bool) || (prefix && !prefix->Is(ValueType::Int16))) {
        LogError(world_, "[Realtime] malformed instantiation from " + ActorText(msg.sender) + " dropped");
        return;
    }
    // Tested before building, so a repeated event does not create a second object for one view.
    if (views_.Contains(id->AsInt32())) {
        LogError(world_, "[Realtime] instantiation of view " + std::to_string(id->AsInt32()) + " from " +
                                ActorText(msg.sender) + " dropped: the id is in use");
        return;
    }
    Engine::GameObject* go = BuildPrefab(prefab->AsString(), pos->AsVector3(), rot->AsQuaternion());
    RealtimeView* view = go ? go->GetComponent<RealtimeView>() : nullptr;
    if (!view) {
        LogError(world_, "[Realtime] networked template \"" + prefab->AsString() + "\" from " +
                                ActorText(msg.sender) + " is missing or has no view");
        if (go && world_) world_->DestroyImmediate(go);
        return;
    }
    const bool roomObject = room->AsBool();
    // Mirrors what InstantiateAs sets on the creator's side: owner 0 for a room object and
    // otherwise the sender, with the sender as creator in both cases.
    view->SetNetworkState(roomObject ? 0 : msg.sender, msg.sender, roomObject, true, data ? data->AsList() : RealtimeList{});
    view->SetPrefix(prefix ? prefix->AsInt16() : 0);
    view->SetViewID(id->AsInt32());
    callbacks.networkObjectInstantiated.Raise(MessageInfo{msg.sender, id->AsInt32(), msg.sentAt, RealtimeHub::Stamp(msg.sentAt)});
}

void RealtimeClient::HandleOwnership(const RealtimeMessage& msg) {
    const RealtimeValue* id = msg.content.Find(EventKey::ViewId);
    const RealtimeValue* owner = msg.content.Find(EventKey::Owner);
    if (!id || !id->Is(ValueType::Int32) || !owner || !owner->Is(ValueType::Int32)) {
        LogError(world_, "[Realtime] malformed ownership change from " + ActorText(msg.sender) + " dropped");
        return;
    }
    RealtimeView* view = views_.Find(id->AsInt32());
    if (!view) return;
    const RealtimeValue* take = msg.content.Find(EventKey::Takeover);
    // Without the entry, or with one that is not a Bool, the change is judged as a hand-over. With
    // room owner 1, a take-over sent by 1 for itself passes, while one sent by 1 naming actor 2 is
    // refused.
    const bool takeover = take && take->Is(ValueType::Bool) && take->AsBool();
    // A take-over needs a view that allows it, by the room owner (views that allow it move with that
    // role); a hand-over comes from the view's owner.
    const bool allowed = takeover ? view->Ownership() == OwnershipOption::Takeover &&
                                        (msg.sender == 0 || msg.sender == room_->ownerActor) &&
                                        owner->AsInt32() == msg.sender
                                  : msg.sender == 0 || msg.sender == view->EffectiveOwner();
    if (!allowed) {
        LogWarning(world_, "[Realtime] ownership change of view " + std::to_string(view->ViewID()) + " from " +
                               ActorText(msg.sender) + " refused");
        return;
    }
    int32_t previous = view->OwnerActor();
    // A repeated change to the same owner raises no callback.
    if (previous == owner->AsInt32()) return;
    view->SetOwnerActor(owner->AsInt32());
    callbacks.ownershipTransferred.Raise(*view, previous);
}

}  // namespace Realtime

/*
 * Owns the socket connection and pairs server replies with the requests that caused them. Sends go
 * through Emit, which stamps the payload with a req_id and the session id; a successful send is
 * recorded by id in the time-out tracker, the payload cache, the pending tasks and, if it has one,
 * the callback map. OnServerEvent reads the id from a reply, fires the shared handlers of the
 * event name, then the request's own callback, then its task. Close cancels the pending tasks, and
 * the Watchdog routine that Connect starts reopens a closed connection.
 */
#include "net/WebSocketManager.h"

#include <limits>

#include "net/AuthorizationState.h"
#include "net/LogController.h"
#include "net/ServerEvents.h"
#include "net/SocketDataUtils.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/http/HttpClient.h"
#include "platform/websocket/SocketIoManager.h"
#include "platform/websocket/WebSocketUrl.h"

namespace Quillory {

using Engine::Json;

namespace {
WebSocketManager::Statics& S() { return Engine::World::Current().Statics<WebSocketManager>(); }

// An address for the log: scheme, host and port only (the query may carry credentials).
std::string Redacted(const std::string& url) {
    // The text is cut at the first '?' or '#', whichever comes first; the added mark shows that
    // something was left out.
    const size_t cut = url.find_first_of("?#");
    std::string base = url.substr(0, cut);
    return cut == std::string::npos ? base : base + "?…";
}
}  // namespace

WebSocketManager* WebSocketManager::Instance() { return S().instance.Get(); }

// Returns the registered manager, or builds one on a new object that outlasts scene loads.
WebSocketManager& WebSocketManager::EnsureInstance() {
    if (auto* m = S().instance.Get()) return *m;
    auto* go = Engine::GameObject::Create("WebSocketManager");
    Engine::World::Current().DontDestroyOnLoad(go);
    return *go->AddComponent<WebSocketManager>();
}

float WebSocketManager::WatchdogPeriod() { return S().WatchdogPeriod; }

bool WebSocketManager::IsAcceptableUrl(const std::string& url) { return Engine::WebSocketUrl::Parse(url).has_value(); }

void WebSocketManager::Awake() {
    S().instance = this;
    payloadCache_.clear();
    callbacks_.clear();
    pendingTasks_.clear();
    if (timedEvents_) timedEvents_->Dispose();
    timedEvents_ = std::make_unique<SocketTimedEvents>();
}

void WebSocketManager::OnDestroy() {
    // Cancelling releases code that awaits a reply which can no longer come.
    for (auto& [id, tcs] : pendingTasks_) tcs.TrySetCanceled();
    pendingTasks_.clear();
    manager_.reset();
    retired_.clear();
    // Only the registered instance clears the pointer, so destroying an older manager does not
    // unregister a newer one.
    if (S().instance == this) S().instance = nullptr;
}

void WebSocketManager::Update() {
    // Connections retired by Close are freed here, away from the handlers that may have called
    // Close.
    retired_.clear();
}

// Only stores the address. An existing connection is left alone, and the next Connect uses the new
// value.
void WebSocketManager::SetUrl(const std::string& url) {
    if (url_ != url) url_ = url;
}

std::optional<std::string> WebSocketManager::SessionId() const {
    if (!manager_) return std::nullopt;
    return manager_->HandshakeSid();
}

// The manager, the namespace and the transport must each be open, and the transport must already
// be a WebSocket; otherwise TrySend refuses to send.
bool WebSocketManager::IsOpen() const {
    if (!manager_ || manager_->State() != Engine::SocketIoManagerState::Open) return false;
    if (!manager_->Socket(kNamespace).IsOpen()) return false;
    return manager_->HasTransport() && manager_->TransportIsWebSocket() && manager_->TransportIsOpen();
}

bool WebSocketManager::IsReady() const { return IsOpen() && AuthorizationState::Current().IsAuthorized(); }

bool WebSocketManager::IsIdle() const {
    return manager_ && (manager_->State() == Engine::SocketIoManagerState::Initial ||
                        manager_->State() == Engine::SocketIoManagerState::Closed);
}

// Having no manager counts as closed here, whereas IsIdle gives false for it.
bool WebSocketManager::IsClosed() const {
    return !manager_ || manager_->State() == Engine::SocketIoManagerState::Closed;
}

void WebSocketManager::Connect() {
    // Any existing manager, even a closed one, makes this call do nothing, so Close has to release
    // it first.
    if (manager_) return;
    auto parsed = Engine::WebSocketUrl::Parse(url_);
    if (!parsed) {
        // Said once per address: the watchdog retries every period.
        if (refusedUrl_ != url_) {
            refusedUrl_ = url_;
            Engine::Debug::LogError("[WebSocketManager] socket address refused: " + Redacted(url_));
        }
        // The watchdog also starts after a refusal, so an address corrected later through SetUrl
        // is picked up without another call.
        if (!watchdog_) watchdog_ = StartCoroutine(Watchdog());
        return;
    }
    refusedUrl_.clear();
    Engine::SocketIoOptions options;
    // Reconnecting is left to Watchdog, which builds a new connection through Close and Connect.
    options.reconnection = false;
    options.reconnectionAttempts = 3;
    options.reconnectionDelayMax = 2.0;
    options.autoConnect = true;
    options.additionalQueryParams = {{"client_ver", "v2"}, {"c", "1"}};
    options.debugName = "Main";
    // Every connection gets a fresh tracker: the previous one was disposed by Close.
    if (timedEvents_) timedEvents_->Dispose();
    timedEvents_ = std::make_unique<SocketTimedEvents>();
    manager_ = std::make_unique<Engine::SocketIoManager>(*world(), *parsed, options);
    // Close leaves these two maps as they are, so payloads and callbacks of the previous
    // connection are dropped here.
    payloadCache_.clear();
    callbacks_.clear();
    auto& ns = manager_->Socket(kNamespace);
    for (std::string_view name : ServerEvents::AllNames) {
        // Each handler captures its own copy of the name, because the lambda outlives the loop
        // variable.
        std::string n(name);
        ns.On(n, [this, n](Engine::SocketIoPacket& packet) { OnServerEvent(n, packet); });
    }
    ns.OnDisconnect([](const std::string& reason) { AuthorizationState::Current().SocketDisconnected.Raise(reason); });
    ns.OnReconnecting([](int32_t attempt) { AuthorizationState::Current().SocketReconnecting.Raise(attempt); });
    manager_->Socket("/").OnError(
        [](const std::string& error) { AuthorizationState::Current().SocketError.Raise(error); });
    if (!watchdog_) watchdog_ = StartCoroutine(Watchdog());
}

void WebSocketManager::Close() {
    // Closing the connection also ends every HTTP request (the sign-in, the reachability probe).
    if (auto* http = world()->Find<Engine::HttpClient>()) http->AbortAll();
    if (!manager_) return;
    // Moved out first, so the loop runs over its own map even if a cancelled request leads to
    // changes in pendingTasks_.
    auto pending = std::move(pendingTasks_);
    pendingTasks_.clear();
    for (auto& [id, tcs] : pending) tcs.TrySetCanceled();
    // Once disposed, the tracker raises no time-outs for requests of the closed connection.
    if (timedEvents_) timedEvents_->Dispose();
    // Kept alive until the end of this call: Close may run inside one of the connection's own handlers.
    std::unique_ptr<Engine::SocketIoManager> closing = std::move(manager_);
    closing->Close();
    retired_.push_back(std::move(closing));
}

namespace {
// The session a payload was sent in, as its "sid" says ("" for none).
std::string_view SentSid(const Json& payload) {
    auto it = payload.find("sid");
    // The view points into the payload's own string, so it is valid only while the payload lives
    // and its "sid" is unchanged.
    return it != payload.end() && it->is_string() ? std::string_view(it->get_ref<const std::string&>())
                                                  : std::string_view();
}
}  // namespace

// The common path of all sends. It gives the request id and a task for the reply; if the send
// fails, the id is -1 and the task is already cancelled. The payload is stamped in place, so the
// caller's object gains "req_id" and "sid".
std::pair<int32_t, Engine::Task<SocketResponse>> WebSocketManager::Emit(const std::string& eventName,
                                                                         SocketPayload payload, float timeout,
                                                                         WebSocketCallback callback,
                                                                         const std::vector<uint8_t>* attachment) {
    if (!payload) payload = std::make_shared<Json>(Json::object());
    // Keys can only be set on an object, so a payload of another JSON type is replaced by an empty
    // one.
    if (!payload->is_object()) *payload = Json::object();
    (*payload)["req_id"] = requestCounter_;
    // There is no session id without a connection or before the handshake; "sid" is then sent as
    // null.
    const auto* sid = manager_ ? &manager_->HandshakeSid() : nullptr;
    (*payload)["sid"] = sid && *sid ? Json(**sid) : Json(nullptr);
    const bool sent = TrySend(eventName, payload, attachment);
    // The id is kept before the counter moves on, which it does even after a failed send. After
    // 2147483647 it restarts at 1 instead of overflowing, which would be undefined for a signed
    // integer.
    int32_t requestId = requestCounter_;
    // Ids stay unique for the run; the wrap is explicit and never reached in practice.
    requestCounter_ = requestCounter_ == std::numeric_limits<int32_t>::max() ? 1 : requestCounter_ + 1;
    if (sent) {
        // Only requests that went out are tracked, so a refused send cannot time out later.
        if (timedEvents_) timedEvents_->AddEvent(requestId, eventName, timeout);
        if (callback) callbacks_[requestId] = std::move(callback);
    }
    Engine::TaskCompletionSource<SocketResponse> tcs;
    if (sent) {
        pendingTasks_[requestId] = tcs;
    } else {
        tcs.SetCanceled();
        requestId = -1;
    }
    return {requestId, tcs.GetTask()};
}

bool WebSocketManager::TrySend(const std::string& eventName, const SocketPayload& payload,
                               const std::vector<uint8_t>* attachment) {
    if (!IsOpen()) return false;
    // Before authorization, only the events that ServerEvents lists as pre-authorization may pass.
    if (!AuthorizationState::Current().IsAuthorized() && !ServerEvents::IsPreAuthorization(eventName)) return false;
    if (!manager_->Socket(kNamespace).Emit(eventName, *payload, attachment)) return false;
    int32_t id = 0;
    SocketDataUtils::TryGetValue(payload.get(), "req_id", id);
    // Stored only after the socket accepted the event, so a failed send leaves nothing behind.
    // OnServerEvent takes the entry out when the reply comes.
    payloadCache_[id] = payload;
    return true;
}

int32_t WebSocketManager::Send(const std::string& eventName, SocketPayload payload) {
    return Emit(eventName, std::move(payload), SocketTimedEvents::DefaultTimeout(), {}, nullptr).first;
}
int32_t WebSocketManager::SendWithCallback(const std::string& eventName, SocketPayload payload,
                                           WebSocketCallback callback) {
    return Emit(eventName, std::move(payload), SocketTimedEvents::DefaultTimeout(), std::move(callback), nullptr).first;
}
int32_t WebSocketManager::SendEmpty(const std::string& eventName) {
    return Send(eventName, std::make_shared<Json>(Json::object()));
}
int32_t WebSocketManager::SendEmptyWithCallback(const std::string& eventName, WebSocketCallback callback) {
    return SendWithCallback(eventName, std::make_shared<Json>(Json::object()), std::move(callback));
}
// The id is -1 when nothing was sent; SocketRequestCallback relies on this to know that no reply
// is due.
int32_t WebSocketManager::SendWithTimeout(const std::string& eventName, SocketPayload payload, float timeout) {
    return Emit(eventName, std::move(payload), timeout, {}, nullptr).first;
}
Engine::Task<SocketResponse> WebSocketManager::Request(const std::string& eventName, SocketPayload payload) {
    return Emit(eventName, std::move(payload), SocketTimedEvents::DefaultTimeout(), {}, nullptr).second;
}

Engine::Task<SocketResponse> WebSocketManager::Subscribe(const std::string& topic, SocketPayload payload) {
    return Subscribe(topic, std::move(payload), {});
}
// The topic travels as "type" inside a general subscribe event and replaces any "type" the payload
// already had. The task and the callback concern the reply to this request; later events reach
// handlers through WebSocketCallbacks.
Engine::Task<SocketResponse> WebSocketManager::Subscribe(const std::string& topic, SocketPayload payload,
                                                         WebSocketCallback callback) {
    if (!payload) payload = std::make_shared<Json>(Json::object());
    if (!payload->is_object()) *payload = Json::object();
    (*payload)["type"] = topic;
    return Emit(std::string(ServerEvents::Subscribe), std::move(payload), SocketTimedEvents::DefaultTimeout(),
                std::move(callback), nullptr)
        .second;
}
void WebSocketManager::Subscribe(const std::string& topic) {
    Subscribe(topic, std::make_shared<Json>(Json::object()), {});
}
// Mirrors Subscribe: the topic again goes into "type", and the task ends with the server's reply
// or a cancellation.
Engine::Task<SocketResponse> WebSocketManager::Unsubscribe(const std::string& topic, SocketPayload payload) {
    if (!payload) payload = std::make_shared<Json>(Json::object());
    if (!payload->is_object()) *payload = Json::object();
    (*payload)["type"] = topic;
    return Emit(std::string(ServerEvents::Unsubscribe), std::move(payload), SocketTimedEvents::DefaultTimeout(), {},
                nullptr)
        .second;
}
void WebSocketManager::Unsubscribe(const std::string& topic) {
    Unsubscribe(topic, std::make_shared<Json>(Json::object()));
}

void WebSocketManager::OnServerEvent(const std::string& eventName, Engine::SocketIoPacket& packet) {
    if (!packet.attachments.empty()) {
        std::string error;
        // Binary parts must be put back into the arguments before these are read. If that fails,
        // the event is dropped before its id is seen, so a request it answered stays tracked and
        // can still time out.
        if (!packet.ReconstructBinary(error)) {
            Engine::Debug::LogError("[WebSocketManager] event '" + eventName + "' dropped: " + error);
            return;
        }
    }
    Json args = packet.TakeArguments();
    const Json* first = args.empty() ? nullptr : &args[0];
    if (first && first->is_object() && first->contains("req_id")) {
        int32_t id = 0;
        // Done before the authorization check, so a reply that is skipped below still counts as
        // arrived and raises no time-out.
        if (SocketDataUtils::TryGetValue(first, "req_id", id) && timedEvents_) timedEvents_->RemoveEvent(id);
    }
    if (!AuthorizationState::Current().IsAuthorized() && !ServerEvents::IsPreAuthorization(eventName)) {
        if (LogController::AnyLogEnabled()) {
            LogController::AddMessage(
                manager_.get(),
                {"<color=red>Incoming event is skipped because client is not authorized</color>", eventName});
        }
        return;
    }
    std::shared_ptr<const Json> data;
    // This empties args[0], to which first points, so later code must read data instead. When the
    // first argument is not an object, data stays null and the handlers receive null.
    if (first && first->is_object()) data = std::make_shared<const Json>(std::move(args[0]));
    SocketPayload request;
    int32_t replyId = 0;
    if (data && SocketDataUtils::TryGetValue(data.get(), "req_id", replyId)) {
        auto it = payloadCache_.find(replyId);
        const auto* sid = manager_ ? &manager_->HandshakeSid() : nullptr;
        const std::string_view current = sid && *sid ? std::string_view(**sid) : std::string_view();
        // A reply is paired with a payload only if that payload was sent in the current session.
        // For example, a payload stamped "A" is not matched once the handshake id is "B". Two
        // missing ids compare as equal.
        if (it != payloadCache_.end() && it->second && SentSid(*it->second) == current) {
            SocketPayload cached = std::move(it->second);
            // The entry is gone before any handler runs, so a second reply with the same id
            // reaches only the shared handlers, with a null request.
            payloadCache_.erase(it);
            if (cached && cached->is_object()) request = std::move(cached);
        }
    }
    SocketAttachments attachments = std::move(packet.attachments);
    WebSocketCallbacks::Fire(eventName, data.get(), request, attachments);
    int32_t requestId = 0;
    // Events that the server sends on its own, and replies without a matching payload, end here
    // after the shared handlers.
    if (!request || !SocketDataUtils::TryGetValue(request.get(), "req_id", requestId)) return;
    if (auto cb = callbacks_.find(requestId); cb != callbacks_.end()) {
        // Taken out of the map before the call, because the callback may send again and so change
        // callbacks_.
        WebSocketCallback callback = std::move(cb->second);
        callbacks_.erase(cb);
        callback(data.get(), request, attachments);
    }
    if (auto t = pendingTasks_.find(requestId); t != pendingTasks_.end()) {
        auto tcs = std::move(t->second);
        // Erased before completion for the same reason, and so that a later Close does not try to
        // cancel a finished task.
        pendingTasks_.erase(t);
        tcs.TrySetResult(SocketResponse{data, request, attachments});
    }
}

// Runs for as long as the coroutine lives; the watchdog_ check in Connect keeps it to one. The
// period is read once, at the start.
Engine::Routine WebSocketManager::Watchdog() {
    const float period = WatchdogPeriod();
    for (;;) {
        // Only a missing or closed connection is replaced; one that is still being set up is left
        // to finish. An empty address means there is nothing to connect to yet.
        if ((!manager_ || manager_->State() == Engine::SocketIoManagerState::Closed) && !url_.empty()) {
            // Close has to come before Connect, which returns early while manager_ is set.
            Close();
            co_await Engine::NextFrame{};
            Connect();
            co_await Engine::NextFrame{};
        }
        co_await Engine::WaitForSeconds(period);
    }
}

}  // namespace Quillory

/*
 * Drives a Socket.IO client over one WebSocket connection, from the request target to the final
 * disconnect. Incoming frames pass through OnMessage, then OnEngineMessage for the transport
 * layer, then OnSocketPacket, which hands them to the namespace they name. Binary packets wait in
 * pendingBinary_ until their attachments have come. The state moves from Initial through Opening
 * to Open and ends at Closed, from which nothing here leads back. Namespace callbacks may destroy
 * the manager, so code that goes on after one first checks a weak reference to alive_.
 */
#include "platform/websocket/SocketIoManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/websocket/EngineIoPacket.h"
#include "platform/websocket/WebSocketConnection.h"

namespace Engine {

namespace {
std::string UrlEncode(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : s) {
        // The unsigned value is needed for isalnum and for the shift, since a plain char may be
        // negative. A space becomes %20, and the bytes C3 A9 become %C3%A9.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        }
    }
    return out;
}
}  // namespace

SocketIoManager::SocketIoManager(World& world, WebSocketUrl url, SocketIoOptions options)
    : world_(world), url_(std::move(url)), options_(std::move(options)), alive_(std::make_shared<bool>(true)) {
    // The root namespace must exist before Open, because error reports are sent to it without a
    // check.
    namespaces_["/"] = std::make_unique<SocketIoNamespace>(*this, "/");
    if (options_.autoConnect) Open();
}

SocketIoManager::~SocketIoManager() {
    // Expiring the token first turns timers still waiting in After into no-ops before the
    // connection goes away.
    alive_.reset();
    connection_.reset();
}

std::string SocketIoManager::RequestTarget() const {
    std::string target = options_.path.empty() ? "/" : options_.path;
    target += "?EIO=4&transport=websocket";
    for (const auto& [k, v] : options_.additionalQueryParams) target += "&" + UrlEncode(k) + "=" + UrlEncode(v);
    // The URL's own query is appended as it stands, while added parameters are encoded. Path "/x"
    // with parameter t = "a b" gives "/x?EIO=4&transport=websocket&t=a%20b".
    if (!url_.query.empty()) target += "&" + url_.query;
    return target;
}

void SocketIoManager::Open() {
    // Opening works once; a second call, or one after Close, does nothing.
    if (state_ != SocketIoManagerState::Initial) return;
    state_ = SocketIoManagerState::Opening;
    connection_ = std::make_unique<WebSocketConnection>(world_);
    WebSocketConnection::Handlers h;
    // The handlers hold a plain pointer to the manager, which owns the connection.
    h.opened = [this] { OnOpened(); };
    h.message = [this](std::string_view data, bool binary) { OnMessage(data, binary); };
    h.closed = [this](const std::string& reason, bool error) { OnClosed(reason, error); };
    connection_->Open(url_, RequestTarget(), std::move(h));
}

void SocketIoManager::Close() {
    if (state_ == SocketIoManagerState::Closed) return;
    // Remembered because the state changes next. Setting Closed first makes a repeated Close
    // return at once and makes OnClosed ignore the close requested below.
    const bool wasOpen = state_ == SocketIoManagerState::Open;
    state_ = SocketIoManagerState::Closed;
    for (auto& [name, ns] : namespaces_) {
        // Send does not look at the state, so these packets still go out; they must precede the
        // connection's Close.
        if (wasOpen && ns->IsOpen() && name != "/") {
            SocketIoPacket p;
            p.type = SocketIoPacketType::Disconnect;
            p.nsp = name;
            Send(p);
        }
        ns->Disconnected("io client disconnect", false);
    }
    pendingBinary_.reset();
    if (connection_) connection_->Close();
    std::weak_ptr<bool> alive = alive_;
    for (auto& [name, ns] : namespaces_) {
        ns->FailAcks("io client disconnect");
        // Failing the acknowledgements can run user code that destroys the manager, and then even
        // the loop's map is gone.
        if (alive.expired()) return;
    }
}

bool SocketIoManager::TransportIsOpen() const {
    // True from the moment the WebSocket is up, so possibly before the Engine.IO handshake has
    // arrived.
    return connection_ && connection_->state() == WebSocketConnection::State::Open &&
           state_ != SocketIoManagerState::Closed;
}

bool SocketIoManager::TransportNoDelay() const { return connection_ && connection_->NoDelay(); }

SocketIoNamespace& SocketIoManager::Socket(const std::string& nsp) {
    auto& slot = namespaces_[nsp];
    if (!slot) {
        slot = std::make_unique<SocketIoNamespace>(*this, nsp);
        // Before the handshake nothing is sent, because the open packet's handler connects the
        // waiting namespaces itself. The returned reference survives later insertions, since each
        // namespace is allocated separately.
        if (state_ == SocketIoManagerState::Open) {
            SocketIoPacket p;
            p.type = SocketIoPacketType::Connect;
            p.nsp = nsp;
            Send(p);
        }
    }
    return *slot;
}

void SocketIoManager::Send(const SocketIoPacket& packet) {
    if (!connection_) return;
    std::string frame(1, static_cast<char>(EngineIoPacketType::Message));
    frame += packet.Encode();
    connection_->SendText(std::move(frame));
}

bool SocketIoManager::SendFrames(std::string text, std::vector<std::string> attachments, std::string_view what) {
    if (!connection_) return false;
    // Each frame is measured by itself, not their sum. The check covers all of them before the
    // first is sent, so a packet never goes out without its attachments.
    size_t largest = text.size();
    for (const auto& a : attachments) largest = std::max(largest, a.size());
    if (static_cast<int64_t>(largest) > maxPayload_) {
        // The server would close the connection on it.
        Debug::LogError("[SocketIO] " + std::string(what) + " not sent: a frame of " + std::to_string(largest) +
                        " bytes exceeds the server's limit of " + std::to_string(maxPayload_));
        return false;
    }
    // The text must go first, as the receiver matches the binary frames that follow to it.
    connection_->SendText(std::move(text));
    for (auto& a : attachments) connection_->SendBinary(std::move(a));
    return true;
}

void SocketIoManager::After(std::chrono::milliseconds delay, std::function<void()> fn) {
    // Without a connection the function is discarded and will not run.
    if (!connection_) return;
    std::weak_ptr<bool> alive = alive_;
    connection_->After(delay, [alive, fn = std::move(fn)] {
        if (!alive.expired()) fn();
    });
}

void SocketIoManager::Drop(const std::string& why) {
    ++dropped_;
    Debug::LogError("[SocketIO] " + why + "; dropped");
}

void SocketIoManager::OnOpened() {
    // The transport is up; the Engine.IO open packet follows.
}

void SocketIoManager::OnMessage(std::string_view data, bool binary) {
    if (state_ == SocketIoManagerState::Closed) return;
    if (binary) {
        if (!pendingBinary_) return Drop("binary frame without a packet (" + std::to_string(data.size()) + " bytes)");
        // Copied, because the view is only lent for the call. With attachmentCount 2 the first
        // binary frame is stored and the second completes the packet.
        pendingBinary_->attachments.emplace_back(data.begin(), data.end());
        if (static_cast<int32_t>(pendingBinary_->attachments.size()) < pendingBinary_->attachmentCount) return;
        // Moved out and cleared before delivery, so a callback that closes the manager, or a next
        // packet, finds no stale state.
        SocketIoPacket p = std::move(*pendingBinary_);
        pendingBinary_.reset();
        auto it = namespaces_.find(p.nsp);
        // Whether the namespace is open is decided only now, when the packet is complete; if not,
        // it is discarded silently.
        if (it == namespaces_.end() || !it->second->IsOpen()) return;
        if (p.type == SocketIoPacketType::BinaryAck) {
            std::string error;
            if (!p.ReconstructBinary(error)) return Drop("binary acknowledgement (" + error + ")");
            it->second->AckArrived(p);
        } else {
            it->second->Deliver(p);
        }
        return;
    }
    if (pendingBinary_) {
        // Only the incomplete packet is lost; the text frame that interrupted it is still handled
        // below.
        pendingBinary_.reset();
        Drop("binary packet missing its attachments");
    }
    OnEngineMessage(data);
}

void SocketIoManager::OnEngineMessage(std::string_view data) {
    std::string error;
    auto packet = EngineIoPacket::Parse(data, error);
    if (!packet) return Drop("malformed Engine.IO frame (" + error + ")");
    switch (packet->type) {
        case EngineIoPacketType::Open: {
            // The first handshake stays in force. A malformed one leaves sid_ unset, so later
            // messages are dropped as premature.
            if (sid_) return Drop("second Engine.IO open packet");
            auto hs = EngineIoHandshake::Parse(packet->data, error);
            if (!hs) return Drop("malformed Engine.IO open packet (" + error + ")");
            sid_ = hs->sid;
            maxPayload_ = hs->maxPayload;
            state_ = SocketIoManagerState::Open;
            // Silence is allowed for one ping interval plus the timeout: with the defaults 25000 +
            // 20000 = 45000 ms.
            connection_->SetIdleTimeout(std::chrono::milliseconds(hs->pingInterval + hs->pingTimeout));
            for (auto& [name, ns] : namespaces_) {
                if (name == "/") continue;
                SocketIoPacket p;
                p.type = SocketIoPacketType::Connect;
                p.nsp = name;
                Send(p);
            }
            return;
        }
        case EngineIoPacketType::Ping:
            if (!packet->data.empty() && packet->data != "probe") return Drop("Engine.IO ping with data");
            // The pong carries the ping's data back, so "2probe" is answered with "3probe".
            connection_->SendText(EngineIoPacket{EngineIoPacketType::Pong, packet->data}.Encode());
            return;
        case EngineIoPacketType::Close:
            return EndAll("transport close", false);
        case EngineIoPacketType::Message: {
            if (!sid_) return Drop("Socket.IO packet before the Engine.IO handshake");
            auto sp = SocketIoPacket::Parse(packet->data, error);
            if (!sp) return Drop("malformed Socket.IO packet (" + error + ")");
            return OnSocketPacket(std::move(*sp));
        }
        case EngineIoPacketType::Pong:
        case EngineIoPacketType::Upgrade:
        case EngineIoPacketType::Noop:
            return;
    }
}

void SocketIoManager::OnSocketPacket(SocketIoPacket&& p) {
    auto it = namespaces_.find(p.nsp);
    if (it == namespaces_.end()) return Drop("Socket.IO packet for an unknown namespace");
    SocketIoNamespace& ns = *it->second;
    switch (p.type) {
        case SocketIoPacketType::Connect: {
            // Stays empty when the server sends no usable session id; the namespace is connected
            // all the same.
            std::string sid;
            if (p.data.is_object()) {
                auto s = p.data.find("sid");
                if (s != p.data.end() && s->is_string()) sid = s->get<std::string>();
            }
            ns.Connected(sid);
            return;
        }
        case SocketIoPacketType::Disconnect:
            ns.Disconnected("io server disconnect", true);
            return;
        case SocketIoPacketType::ConnectError: {
            std::string message = "connect error";
            if (p.data.is_object() && p.data.contains("message") && p.data["message"].is_string()) {
                message = p.data["message"].get<std::string>();
            }
            std::weak_ptr<bool> alive = alive_;
            ns.Error(message);
            if (alive.expired()) return;
            // The root namespace hears of every refused connection, but only once when it is the
            // refused one itself.
            if (&ns != namespaces_["/"].get()) namespaces_["/"]->Error(message);
            return;
        }
        case SocketIoPacketType::Event:
            if (ns.IsOpen()) ns.Deliver(p);
            return;
        case SocketIoPacketType::BinaryEvent:
        case SocketIoPacketType::BinaryAck:
            // Parked until OnMessage has collected the attachments; nothing is delivered from
            // here.
            pendingBinary_ = std::move(p);
            return;
        case SocketIoPacketType::Ack:
            if (ns.IsOpen()) ns.AckArrived(p);
            return;
    }
}

void SocketIoManager::OnClosed(const std::string& reason, bool error) {
    // Keeps the end from being reported twice: Close and EndAll set the state before closing the
    // connection.
    if (state_ == SocketIoManagerState::Closed) return;
    // The heartbeat was missed: the protocol's own reason, as a disconnect and not as an error.
    if (sid_ && reason == WebSocketConnection::kIdleTimeout) return EndAll("ping timeout", false);
    // Only an error keeps the connection's own reason; an ordinary close is always reported as
    // "transport close".
    EndAll(error ? reason : "transport close", error);
}

void SocketIoManager::EndAll(const std::string& reason, bool error) {
    state_ = SocketIoManagerState::Closed;
    pendingBinary_.reset();
    if (connection_) connection_->Close();
    std::weak_ptr<bool> alive = alive_;
    std::vector<SocketIoNamespace*> list;
    // The loop walks a copy, so a callback that asks for a new namespace cannot disturb it; such a
    // namespace is not notified.
    for (auto& [name, ns] : namespaces_) list.push_back(ns.get());
    for (SocketIoNamespace* ns : list) {
        // Waiting acknowledgements fail before the disconnect is reported, and either step may
        // destroy the manager.
        ns->FailAcks(reason);
        if (alive.expired()) return;
        ns->Disconnected(reason, true);
        if (alive.expired()) return;
    }
    if (error) namespaces_["/"]->Error(reason);
}

}  // namespace Engine

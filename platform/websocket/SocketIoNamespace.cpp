/*
 * Carries the events and acknowledgements of one Socket.IO namespace. Emit and Acknowledge build a
 * whole text frame through SocketIoPacket::AppendArrayPacket and pass it to the manager's
 * SendFrames; Deliver and AckArrived take packets that are already parsed. Sending needs open_,
 * which Connected sets and Disconnected clears. An emit that wants an answer parks its handler in
 * acks_ under its id, and the answer, the time-out or FailAcks, whichever comes first, removes the
 * handler before running it.
 */
#include "platform/websocket/SocketIoNamespace.h"

#include "platform/engine/Debug.h"
#include "platform/websocket/SocketIoManager.h"

namespace Engine {

namespace {
// A handler's failure is logged and never reaches the connection.
template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[SocketIO] ") + what + " handler failed: " + Debug::Describe(e));
    } catch (...) {
        Debug::LogError(std::string("[SocketIO] ") + what + " handler failed");
    }
}
}  // namespace

bool SocketIoNamespace::Emit(const std::string& event, const Json& argument, const std::vector<uint8_t>* attachment) {
    return Send(event, argument, std::nullopt, attachment);
}

bool SocketIoNamespace::Emit(const std::string& event, const Json& argument, AckHandler onAck,
                             std::chrono::milliseconds timeout, const std::vector<uint8_t>* attachment) {
    // The id is used up only once Send succeeds, so a refused emit leaves neither a handler nor a
    // gap in the numbers.
    const int64_t id = nextAckId_;
    if (!Send(event, argument, id, attachment)) return false;
    ++nextAckId_;
    acks_[id] = std::move(onAck);
    // An answer does not cancel this timer. It then finds no entry for its id, and since ids only
    // grow it cannot hit a later emit.
    manager_.After(timeout, [this, id] { AckTimedOut(id); });
    return true;
}

bool SocketIoNamespace::Send(std::string_view event, const Json& argument, std::optional<int64_t> id,
                             const std::vector<uint8_t>* attachment) {
    if (!open_ || !manager_.TransportIsOpen()) return false;
    std::string frame(1, '4');  // an Engine.IO message
    std::vector<std::string> attachments;
    // The name travels as the first array item: "move" with argument 5 and id 7 on "/sio" becomes
    // 42/sio,7["move",5].
    const Json name(event);
    const Json* items[] = {&name, &argument};
    SocketIoPacket::AppendArrayPacket(frame, SocketIoPacketType::Event, name_, id, items, attachment, attachments);
    return manager_.SendFrames(std::move(frame), std::move(attachments), event);
}

void SocketIoNamespace::Acknowledge(SocketIoPacket& packet, const Json& args) {
    if (!packet.id || packet.acknowledged) return;
    packet.acknowledged = true;
    if (!open_ || !manager_.TransportIsOpen()) return;
    std::vector<const Json*> items;
    // An array is spread into separate arguments, so [1,2] answers with two; an array meant as one
    // argument must be wrapped in another.
    if (args.is_array()) {
        for (const auto& a : args) items.push_back(&a);
    } else {
        items.push_back(&args);
    }
    std::string frame(1, '4');
    std::vector<std::string> attachments;
    SocketIoPacket::AppendArrayPacket(frame, SocketIoPacketType::Ack, name_, packet.id, items, nullptr, attachments);
    manager_.SendFrames(std::move(frame), std::move(attachments), "acknowledgement");
}

void SocketIoNamespace::AckArrived(SocketIoPacket& packet) {
    // Ids start at 0, so -1 matches no entry.
    auto it = acks_.find(packet.id.value_or(-1));
    if (it == acks_.end()) return;
    AckHandler h = std::move(it->second);
    acks_.erase(it);
    Json args = packet.TakeArguments();
    Guarded("acknowledgement", [&] { h("", args); });
}

void SocketIoNamespace::AckTimedOut(int64_t id) {
    auto it = acks_.find(id);
    if (it == acks_.end()) return;
    AckHandler h = std::move(it->second);
    acks_.erase(it);
    Json none = Json::array();
    Guarded("acknowledgement", [&] { h(kAckTimedOut, none); });
}

void SocketIoNamespace::FailAcks(const std::string& reason) {
    // Moved out first, so a handler that emits again adds to the emptied acks_ and does not
    // disturb this loop.
    auto pending = std::move(acks_);
    acks_.clear();
    for (auto& entry : pending) {
        auto& handler = entry.second;
        Json none = Json::array();
        Guarded("acknowledgement", [&] { handler(reason, none); });
    }
}

void SocketIoNamespace::Deliver(SocketIoPacket& packet) {
    if (!packet.data.is_array() || packet.data.empty() || !packet.data.front().is_string()) return;
    auto it = handlers_.find(packet.data.front().get_ref<const std::string&>());
    if (it == handlers_.end()) return;
    // Held: the handler may unbind itself or close the connection.
    std::shared_ptr<const EventHandler> h = it->second;
    // The handler may destroy the manager, which owns this namespace; after the call no member may
    // be touched until this has been checked.
    std::weak_ptr<bool> alive = manager_.alive_;
    Guarded("event", [&] { (*h)(packet); });
    // The peer waits for an answer; a handler that gives none still confirms receipt.
    if (packet.id && !alive.expired()) Acknowledge(packet);
}

void SocketIoNamespace::Connected(const std::string& sid) {
    open_ = true;
    sid_ = sid;
}

void SocketIoNamespace::Disconnected(const std::string& reason, bool notify) {
    const bool was = open_;
    open_ = false;
    if (!was || !notify || !disconnect_) return;
    // A copy, because the handler may replace disconnect_ while it runs.
    auto fn = disconnect_;
    Guarded("disconnect", [&] { fn(reason); });
}

void SocketIoNamespace::Error(const std::string& message) {
    if (!error_) return;
    auto fn = error_;
    Guarded("error", [&] { fn(message); });
}

}  // namespace Engine

#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Json.h"
#include "platform/websocket/SocketIoPacket.h"

namespace Engine {

class SocketIoManager;

// One namespace socket of a Socket.IO connection ("/sio", or the root "/").
class SocketIoNamespace {
public:
    using EventHandler = std::function<void(SocketIoPacket& packet)>;
    // The peer's answer to an acknowledged emit: `error` is empty and `args` holds its arguments, or
    // `error` says why none came ("operation has timed out", or the disconnect reason).
    using AckHandler = std::function<void(const std::string& error, Json& args)>;
    static constexpr const char* kAckTimedOut = "operation has timed out";

    SocketIoNamespace(SocketIoManager& manager, std::string name) : manager_(manager), name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool IsOpen() const { return open_; }
    // The namespace's own session id from its connect reply.
    const std::string& Sid() const { return sid_; }

    // One handler per event name; binding a name again replaces its handler.
    void On(const std::string& event, EventHandler handler) {
        handlers_[event] = std::make_shared<const EventHandler>(std::move(handler));
    }
    void Off(const std::string& event) { handlers_.erase(event); }
    void OnDisconnect(std::function<void(const std::string& reason)> fn) { disconnect_ = std::move(fn); }
    void OnReconnecting(std::function<void(int32_t attempt)> fn) { reconnecting_ = std::move(fn); }
    void OnError(std::function<void(const std::string& message)> fn) { error_ = std::move(fn); }

    // Sends an event with one argument and, when given, one binary attachment after it.
    // False when the namespace is not open.
    // Binary values inside the argument travel as attachments too. False, with a logged error, when a
    // frame would exceed the payload limit the server announced.
    bool Emit(const std::string& event, const Json& argument, const std::vector<uint8_t>* attachment = nullptr);
    // The same, asking the peer for an acknowledgement; `onAck` runs once, with the answer or an error.
    bool Emit(const std::string& event, const Json& argument, AckHandler onAck, std::chrono::milliseconds timeout,
              const std::vector<uint8_t>* attachment = nullptr);
    // Answers the acknowledgement request of an event the peer sent (a packet with an id), once. An
    // event whose handler does not answer is answered with no arguments after the handler returns.
    void Acknowledge(SocketIoPacket& packet, const Json& args = Json::array());
    size_t PendingAcks() const { return acks_.size(); }

private:
    friend class SocketIoManager;
    void Deliver(SocketIoPacket& packet);
    void AckArrived(SocketIoPacket& packet);
    void FailAcks(const std::string& reason);
    void AckTimedOut(int64_t id);
    bool Send(std::string_view event, const Json& argument, std::optional<int64_t> id,
              const std::vector<uint8_t>* attachment);
    void Connected(const std::string& sid);
    void Disconnected(const std::string& reason, bool notify);
    void Error(const std::string& message);

    SocketIoManager& manager_;
    std::string name_;
    bool open_ = false;
    std::string sid_;
    // Shared so that delivering an event keeps its handler alive without copying it.
    std::unordered_map<std::string, std::shared_ptr<const EventHandler>> handlers_;
    std::map<int64_t, AckHandler> acks_;
    int64_t nextAckId_ = 0;
    std::function<void(const std::string&)> disconnect_;
    std::function<void(int32_t)> reconnecting_;
    std::function<void(const std::string&)> error_;
};

}  // namespace Engine

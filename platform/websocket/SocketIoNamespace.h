#pragma once
#include <functional>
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

    SocketIoNamespace(SocketIoManager& manager, std::string name) : manager_(manager), name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool IsOpen() const { return open_; }
    // The namespace's own session id from its connect reply.
    const std::string& Sid() const { return sid_; }

    // One handler per event name; binding a name again replaces its handler.
    void On(const std::string& event, EventHandler handler) { handlers_[event] = std::move(handler); }
    void Off(const std::string& event) { handlers_.erase(event); }
    void OnDisconnect(std::function<void(const std::string& reason)> fn) { disconnect_ = std::move(fn); }
    void OnReconnecting(std::function<void(int32_t attempt)> fn) { reconnecting_ = std::move(fn); }
    void OnError(std::function<void(const std::string& message)> fn) { error_ = std::move(fn); }

    // Sends an event with one argument and, when given, one binary attachment after it.
    // False when the namespace is not open.
    bool Emit(const std::string& event, const Json& argument, const std::vector<uint8_t>* attachment = nullptr);

private:
    friend class SocketIoManager;
    void Deliver(SocketIoPacket& packet);
    void Connected(const std::string& sid);
    void Disconnected(const std::string& reason, bool notify);
    void Error(const std::string& message);

    SocketIoManager& manager_;
    std::string name_;
    bool open_ = false;
    std::string sid_;
    std::unordered_map<std::string, EventHandler> handlers_;
    std::function<void(const std::string&)> disconnect_;
    std::function<void(int32_t)> reconnecting_;
    std::function<void(const std::string&)> error_;
};

}  // namespace Engine

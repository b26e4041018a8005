#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/websocket/WebSocketUrl.h"

namespace Engine {

class World;

// A WebSocket client connection (ws or wss). The socket runs on the world's I/O thread; every
// event is delivered on the main thread through the world's queue. Once closed it stays closed.
class WebSocketConnection {
public:
    enum class State : int32_t { Idle = 0, Connecting = 1, Open = 2, Closed = 3 };

    struct Handlers {
        std::function<void()> opened;
        // `data` lasts for the call only.
        std::function<void(std::string_view data, bool binary)> message;
        // Once, when the connection ends; `error` is false for a clean close by the peer.
        std::function<void(const std::string& reason, bool error)> closed;
    };

    explicit WebSocketConnection(World& world);
    // Ends the connection at once; no handler runs afterwards.
    ~WebSocketConnection();
    WebSocketConnection(const WebSocketConnection&) = delete;
    WebSocketConnection& operator=(const WebSocketConnection&) = delete;

    // `target` is the request path with its query.
    void Open(const WebSocketUrl& url, std::string target, Handlers handlers);
    // Queued until the connection is open; dropped once it is closing.
    void SendText(std::string text);
    void SendBinary(std::string bytes);
    // Closes with a close frame; no handler runs afterwards.
    void Close();
    // The connection ends when nothing arrives for this long.
    void SetIdleTimeout(std::chrono::milliseconds timeout);
    // Runs `fn` on the main thread after `delay`, unless the connection has been closed by then.
    void After(std::chrono::milliseconds delay, std::function<void()> fn);
    // Whether the socket sends small frames at once (Nagle's algorithm off); known once connected.
    bool NoDelay() const;
    // The `closed` reason when nothing arrived within the idle time-out.
    static const char* const kIdleTimeout;

    State state() const;

    struct Front;
    class SessionBase;

private:
    World& world_;
    std::shared_ptr<Front> front_;
    std::shared_ptr<SessionBase> session_;
};

}  // namespace Engine

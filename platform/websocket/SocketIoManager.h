#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/websocket/SocketIoNamespace.h"
#include "platform/websocket/SocketIoPacket.h"
#include "platform/websocket/WebSocketUrl.h"

namespace Engine {

class World;
class WebSocketConnection;

struct SocketIoOptions {
    // Reconnection is the caller's business; these are kept for the record only.
    bool reconnection = false;
    int32_t reconnectionAttempts = 3;
    double reconnectionDelayMax = 2.0;
    bool autoConnect = true;
    std::vector<std::pair<std::string, std::string>> additionalQueryParams;
    std::string debugName;
    std::string path = "/socket.io/";
};

enum class SocketIoManagerState : int32_t { Initial = 0, Opening = 1, Open = 2, Closed = 3 };

// A Socket.IO (protocol 5) client connection over Engine.IO (protocol 4) on a WebSocket transport
// only. Main thread: events arrive from the world's queue. Malformed frames are logged and dropped.
class SocketIoManager {
public:
    SocketIoManager(World& world, WebSocketUrl url, SocketIoOptions options);
    ~SocketIoManager();
    SocketIoManager(const SocketIoManager&) = delete;
    SocketIoManager& operator=(const SocketIoManager&) = delete;

    void Open();
    // Leaves every namespace and closes the transport; no disconnect handler runs for it.
    void Close();

    SocketIoManagerState State() const { return state_; }
    // The Engine.IO handshake session id; none before the open packet.
    const std::optional<std::string>& HandshakeSid() const { return sid_; }
    const SocketIoOptions& Options() const { return options_; }
    bool HasTransport() const { return connection_ != nullptr; }
    bool TransportIsWebSocket() const { return true; }
    bool TransportIsOpen() const;
    // Whether the transport's socket sends small frames at once (known once connected).
    bool TransportNoDelay() const;

    // The namespace socket, made on first use; it connects as soon as the manager is open.
    SocketIoNamespace& Socket(const std::string& nsp);

    // Counters of what the strict parser refused (tests and diagnostics).
    int32_t DroppedFrames() const { return dropped_; }

    // The request path with the Engine.IO and additional query parameters.
    std::string RequestTarget() const;

private:
    friend class SocketIoNamespace;
    void Send(const SocketIoPacket& packet);
    // One text frame and its binary attachments; false when a frame exceeds the server's limit.
    bool SendFrames(std::string text, std::vector<std::string> attachments, std::string_view what);
    void After(std::chrono::milliseconds delay, std::function<void()> fn);
    void OnOpened();
    void OnMessage(std::string_view data, bool binary);
    void OnClosed(const std::string& reason, bool error);
    void OnEngineMessage(std::string_view data);
    void OnSocketPacket(SocketIoPacket&& packet);
    void Drop(const std::string& why);
    void EndAll(const std::string& reason, bool error);

    World& world_;
    WebSocketUrl url_;
    SocketIoOptions options_;
    SocketIoManagerState state_ = SocketIoManagerState::Initial;
    std::unique_ptr<WebSocketConnection> connection_;
    std::optional<std::string> sid_;
    std::map<std::string, std::unique_ptr<SocketIoNamespace>> namespaces_;
    std::optional<SocketIoPacket> pendingBinary_;
    int32_t dropped_ = 0;
    int64_t maxPayload_ = 1000000;  // until the handshake says otherwise
    std::shared_ptr<bool> alive_;
};

}  // namespace Engine

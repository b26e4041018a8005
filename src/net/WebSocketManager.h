#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "net/SocketResponse.h"
#include "net/SocketTimedEvents.h"
#include "net/WebSocketCallback.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

namespace Engine {
class SocketIoManager;
struct SocketIoPacket;
}  // namespace Engine

namespace Quillory {

// The client's one connection to the game server: named messages with a request id and the session
// id, replies matched by both, persistent handlers per event name, and a one-second watchdog that
// reopens a closed connection while an address is set. Main thread only.
class WebSocketManager : public Engine::Behaviour {
public:
    struct Statics {
        Engine::Ref<WebSocketManager> instance;
        float WatchdogPeriod = 1.0f;
    };
    static constexpr const char* kNamespace = "/sio";

    // The live instance, or null.
    static WebSocketManager* Instance();
    // The live instance, made on a kept-alive object when there is none.
    static WebSocketManager& EnsureInstance();
    static float WatchdogPeriod();

    // Only ws and wss addresses with a host are accepted for Connect.
    static bool IsAcceptableUrl(const std::string& url);

    const std::string& Url() const { return url_; }
    void SetUrl(const std::string& url);
    bool HasUrl() const { return !url_.empty(); }
    Engine::SocketIoManager* Manager() const { return manager_.get(); }

    void Connect();
    void Close();
    bool IsOpen() const;
    bool IsReady() const;
    bool IsIdle() const;
    bool IsClosed() const;

    int32_t Send(const std::string& eventName, SocketPayload payload);
    int32_t SendWithCallback(const std::string& eventName, SocketPayload payload, WebSocketCallback callback);
    int32_t SendEmpty(const std::string& eventName);
    int32_t SendEmptyWithCallback(const std::string& eventName, WebSocketCallback callback);
    int32_t SendWithTimeout(const std::string& eventName, SocketPayload payload, float timeout);
    Engine::Task<SocketResponse> Request(const std::string& eventName, SocketPayload payload);
    Engine::Task<SocketResponse> Subscribe(const std::string& topic, SocketPayload payload);
    Engine::Task<SocketResponse> Subscribe(const std::string& topic, SocketPayload payload, WebSocketCallback callback);
    void Subscribe(const std::string& topic);
    Engine::Task<SocketResponse> Unsubscribe(const std::string& topic, SocketPayload payload);
    void Unsubscribe(const std::string& topic);

    // The send core: writes "req_id" and "sid" into the payload, sends when allowed, and returns
    // the request id (-1 when not sent) and its task (cancelled when not sent).
    std::pair<int32_t, Engine::Task<SocketResponse>> Emit(const std::string& eventName, SocketPayload payload,
                                                          float timeout, WebSocketCallback callback,
                                                          const std::vector<uint8_t>* attachment);

    // The handshake session id of the live connection.
    std::optional<std::string> SessionId() const;
    // The tracker of the current connection (null before the first one).
    SocketTimedEvents* TimedEvents() const { return timedEvents_.get(); }
    int32_t NextRequestId() const { return requestCounter_; }
    size_t CachedPayloadCount() const { return payloadCache_.size(); }
    size_t PendingTaskCount() const { return pendingTasks_.size(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool TrySend(const std::string& eventName, const SocketPayload& payload, const std::vector<uint8_t>* attachment);
    void OnServerEvent(const std::string& eventName, Engine::SocketIoPacket& packet);
    Engine::Routine Watchdog();
    // Sent payloads by request id; a reply takes its payload only within the session it was sent in.
    std::unordered_map<int32_t, SocketPayload> payloadCache_;
    std::unordered_map<int32_t, WebSocketCallback> callbacks_;
    std::unique_ptr<SocketTimedEvents> timedEvents_;
    std::unordered_map<int32_t, Engine::TaskCompletionSource<SocketResponse>> pendingTasks_;
    int32_t requestCounter_ = 1;
    Engine::RoutineHandle watchdog_;
    std::string url_;
    std::unique_ptr<Engine::SocketIoManager> manager_;
    // Closed connections, destroyed at the next frame (Close may run inside their own handlers).
    std::vector<std::unique_ptr<Engine::SocketIoManager>> retired_;
    std::string refusedUrl_;
};

}  // namespace Quillory

#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/realtime/RealtimeBackend.h"
#include "platform/realtime/RealtimeHub.h"

namespace Engine {
class HttpClient;
struct HttpResponse;
class WebSocketConnection;
class World;
}  // namespace Engine

namespace Realtime {

class RealtimeClient;

// One client's link to the self-hosted realtime service (tools/realtime-server, PROTOCOL.md): connect
// and join over HTTP, the room over the service's WebSocket. Socket and HTTP completions arrive on the
// main thread through the world's queue; what they bring is handed out at the client's next frame.
class ServiceConnection : public RealtimeBackend {
public:
    // `address`: "host:port", or an http:// or ws:// address of the service.
    ServiceConnection(RealtimeClient& client, Engine::World& world, const std::string& address);
    ~ServiceConnection() override;
    ServiceConnection(const ServiceConnection&) = delete;
    ServiceConnection& operator=(const ServiceConnection&) = delete;

    bool Immediate() const override { return false; }
    void Submit(RealtimeMessage&& msg) override;
    void Collect(MessageQueue& out) override;
    double ServerTime() const override;
    void ReportTime(double now) override;
    bool Settle(std::chrono::milliseconds timeout) override;

    // Simulated conditions of what arrives from one actor (0: the service and its plugin), applied
    // on this side as the hub applies its scripted links.
    void ScriptLink(int32_t fromActor, LinkScript script);
    bool InRoom() const { return inRoom_; }

    // The address normalised to "host:port", or empty when it is not one.
    static std::string HostPort(const std::string& address);

    // A world slot made after the world's I/O services, so that it goes before them and takes the
    // client's connection with it while the sockets can still close.
    struct Teardown {
        Engine::World* world = nullptr;
        ~Teardown();
    };

private:
    struct Arrival {
        RealtimeMessage msg;
        int32_t from = 0;
        bool stamped = false;
        double due = 0.0;
    };
    struct Link {
        LinkScript script;
        double lastDue = 0.0;
        double lossCarry = 0.0;
    };

    void Post(const std::string& path, const nlohmann::json& body,
              std::function<void(const Engine::HttpResponse&)> done);
    void OnConnectAnswer(const Engine::HttpResponse& r);
    void OnJoinAnswer(const RealtimeMessage& request, const Engine::HttpResponse& r);
    void JoinRefused(JoinMode mode, int16_t code, const std::string& text);
    void OpenRoom(const RealtimeMessage& request, const std::string& hostPort, const std::string& processId,
                  const std::string& roomId, const std::string& sessionId);
    void OnFrame(std::string_view data, bool binary);
    void OnServiceMessage(uint8_t type, const nlohmann::json& m);
    void OnClosed(const std::string& reason, bool error);
    void SendFrame(uint8_t type, nlohmann::json payload);
    void Arrive(RealtimeMessage msg, int32_t from = 0);
    void ObserveTime(double serverTime);
    void Lost(DisconnectCause cause);
    void CloseRoom();
    void LogError(const std::string& text) const;

    RealtimeClient& client_;
    Engine::World& world_;
    Engine::HttpClient& http_;
    std::string hostPort_;
    std::vector<uint64_t> requests_;
    std::shared_ptr<ServiceConnection*> self_;
    std::unique_ptr<Engine::WebSocketConnection> ws_;
    // Closed room sockets, ended outside their own handlers.
    std::vector<std::unique_ptr<Engine::WebSocketConnection>> retired_;
    JoinMode joinMode_ = JoinMode::Join;
    bool connected_ = false;
    bool joining_ = false;
    bool inRoom_ = false;
    bool leaving_ = false;
    bool lost_ = false;
    int64_t seq_ = 0;
    int64_t nextSync_ = 1;
    int64_t synced_ = 0;
    std::deque<Arrival> inbox_;
    std::map<int32_t, Link> links_;
    double now_ = 0.0;
    double serverAt_ = -1.0;   // server time of the last answer
    double localAt_ = 0.0;     // own clock when it arrived
    mutable double lastTime_ = 0.0;
};

}  // namespace Realtime

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/net/UdpSocket.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Friends {

// Announces the player's id on the local network by UDP broadcast and collects the ids other devices
// announce, as candidates for friend suggestions. The datagrams are unauthenticated: only short digit
// ids are taken, the list is capped and the datagrams are rate-limited.
class FindFriendsFromLocalLAN : public Engine::Behaviour {
public:
    static constexpr float kBroadcastSeconds = 30.0f;
    static constexpr size_t kMaxLocalIds = 64;
    static constexpr size_t kMaxIdDigits = 20;
    static constexpr int32_t kMaxDatagramsPerSecond = 20;
    static constexpr const char* kBroadcastAddress = "255.255.255.255";

    struct Statics {
        std::vector<std::string> LocalIds;
        Engine::Event<> PlayersFound;
        // The ports; tests choose their own (0 listens on a free port).
        uint16_t listenPort = 0;
        uint16_t destinationPort = 0;
        bool portsChosen = false;
        std::string broadcastAddress = kBroadcastAddress;
    };
    static Statics& S();
    static void Register(Engine::ComponentRegistry& registry);
    static std::vector<std::string>& LocalIds() { return S().LocalIds; }
    static Engine::Event<>& PlayersFound() { return S().PlayersFound; }
    static void UsePorts(uint16_t listen, uint16_t destination);
    static uint16_t ListenPort();
    static uint16_t DestinationPort();

    // The UTF-16LE encoding of ["id"], and the id of such a datagram (empty for anything else).
    static std::vector<uint8_t> Encode(const std::string& id);
    static std::string Decode(const std::vector<uint8_t>& datagram);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void StartBroadcastingSession();
    void StopBroadCasting();
    void Broadcast();
    void OnDatagram(const std::vector<uint8_t>& datagram);
    uint16_t BoundPort() const { return socket_ ? socket_->Port() : 0; }
    const std::vector<std::string>& Waiting() const { return waiting_; }

private:
    std::unique_ptr<Net::UdpSocket> socket_;
    std::string ownId_;
    float lastBroadcast_ = 0.0f;
    bool windowExists_ = false;
    std::vector<std::string> waiting_;
    int32_t resumeFrames_ = -1;
    float rateWindowStart_ = 0.0f;
    int32_t rateCount_ = 0;
};

}  // namespace Quillory::Friends

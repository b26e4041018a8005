#pragma once
#include <cstdint>

#include "platform/realtime/RealtimeBackend.h"

namespace Realtime {

class RealtimeClient;
class RealtimeHub;

// One client's link to the hub; detaches from the hub when destroyed.
class HubConnection : public RealtimeBackend {
public:
    HubConnection(RealtimeHub& hub, RealtimeClient& client);
    ~HubConnection() override;
    HubConnection(const HubConnection&) = delete;
    HubConnection& operator=(const HubConnection&) = delete;

    bool Immediate() const override { return false; }
    void Submit(RealtimeMessage&& msg) override;
    void Collect(MessageQueue& out) override;
    double ServerTime() const override;
    void ReportTime(double now) override;

    RealtimeHub* Hub() const { return hub_; }
    RealtimeClient& Client() const { return client_; }
    int32_t PeerId() const { return peer_; }

    // From the hub: it dropped this client, or it is going away.
    void Lost(DisconnectCause cause);
    void HubGone();

private:
    RealtimeHub* hub_;
    RealtimeClient& client_;
    int32_t peer_ = 0;
    double lastTime_ = 0.0;
};

}  // namespace Realtime

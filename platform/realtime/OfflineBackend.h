#pragma once
#include "platform/realtime/RealtimeBackend.h"

namespace Realtime {

class RealtimeClient;

// One world alone: every request is answered at once, the local actor owns the room, calls to
// others go nowhere and calls to the plugin go to the client's offline plugin handler.
class OfflineBackend : public RealtimeBackend {
public:
    explicit OfflineBackend(RealtimeClient& client) : client_(client) {}

    bool Immediate() const override { return true; }
    void Submit(RealtimeMessage&& msg) override;
    void Collect(MessageQueue& /*out*/) override {}
    double ServerTime() const override { return now_; }
    void ReportTime(double now) override { now_ = now; }

    static constexpr int32_t kLocalActor = 1;

private:
    void Answer(RealtimeMessage msg);

    RealtimeClient& client_;
    double now_ = 0.0;
    bool inRoom_ = false;
    RealtimeRoom room_;
};

}  // namespace Realtime

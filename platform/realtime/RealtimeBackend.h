#pragma once
#include <chrono>
#include <deque>

#include "platform/realtime/MessageQueue.h"
#include "platform/realtime/RealtimeMessage.h"

namespace Realtime {

// What a client talks to: the in-process hub, the self-hosted service or the offline stand-in.
class RealtimeBackend {
public:
    virtual ~RealtimeBackend() = default;
    // True when Submit answers at once (offline); otherwise answers arrive through Collect.
    virtual bool Immediate() const = 0;
    // The message is the backend's to move from (the caller drops it afterwards).
    virtual void Submit(RealtimeMessage&& msg) = 0;
    // Moves the messages now due for this client to the end of `out`, in delivery order.
    virtual void Collect(MessageQueue& out) = 0;
    virtual double ServerTime() const = 0;
    // The client's clock at the start of its frame.
    virtual void ReportTime(double now) = 0;
    // Waits until the service has taken everything submitted so far and everything it sent before
    // that has arrived (for lockstep tests over a real service); false when the time ran out.
    virtual bool Settle(std::chrono::milliseconds /*timeout*/) { return true; }
};

}  // namespace Realtime

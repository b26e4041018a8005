/*
 * Links one client to a hub under the peer number Attach returns, passing messages and time to the
 * hub and disconnects to the client. Once the hub is gone, sending and collecting do nothing and
 * ServerTime stays at the last reported time.
 */
#include "platform/realtime/HubConnection.h"

#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeHub.h"

namespace Realtime {

HubConnection::HubConnection(RealtimeHub& hub, RealtimeClient& client) : hub_(&hub), client_(client) {
    peer_ = hub.Attach(*this);
}

HubConnection::~HubConnection() {
    if (hub_) hub_->Detach(peer_);
}

void HubConnection::Submit(RealtimeMessage&& msg) {
    if (hub_) hub_->Submit(peer_, std::move(msg));
}

void HubConnection::Collect(MessageQueue& out) {
    if (hub_) hub_->Collect(peer_, out);
}

double HubConnection::ServerTime() const { return hub_ ? hub_->ServerTime() : lastTime_; }

void HubConnection::ReportTime(double now) {
    lastTime_ = now;
    if (hub_) hub_->ReportTime(now);
}

void HubConnection::Lost(DisconnectCause cause) { client_.BackendLost(cause); }

void HubConnection::HubGone() {
    // Cleared first, so anything BackendLost calls on this link no longer reaches the hub.
    hub_ = nullptr;
    client_.BackendLost(DisconnectCause::ServiceUnavailable);
}

}  // namespace Realtime

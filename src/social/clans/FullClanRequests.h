#pragma once

namespace Quillory::Clans {

// The player's own clan in full, with the chat's last times, and the subscriptions to its deltas.
// The reply is applied by whoever asked (the clans window).
class FullClanRequests {
public:
    void RequestFullClan();
    void SubscribeClanDelta();
    void SubscribeRequestsDelta();
    void UnsubscribeClanDelta();
    void UnsubscribeRequestsDelta();
};

}  // namespace Quillory::Clans

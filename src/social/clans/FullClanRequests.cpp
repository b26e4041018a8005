/*
 * Sends the request for the player's full clan and opens or closes its two delta subscriptions
 * through the current world's clan socket. Each request or subscription reads the clan id from
 * ClansController when called, so the current clan must be set beforehand.
 */
#include "social/clans/FullClanRequests.h"

#include "net/ServerEvents.h"
#include "social/clans/ClansController.h"
#include "social/clans/IClanChatStore.h"
#include "social/clans/IClanSocket.h"

namespace Quillory::Clans {

void FullClanRequests::RequestFullClan() {
    const auto& chat = IClanChatStore::Current();
    // The request id that Send returns is dropped, so a caller cannot learn from here that nothing
    // was sent.
    IClanSocket::Current().Send(std::string(ServerEvents::GetFullClan),
                                Engine::Json{{"last_timeStamp", chat.LastMessageTime()},
                                             {"last_timeStamp_service", chat.LastServiceMessageTime()},
                                             {"clan_id", ClansController::CurrentNumericId()}});
}

void FullClanRequests::SubscribeClanDelta() {
    // The id is fixed in the payload at this moment; a later change of clan does not alter it.
    IClanSocket::Current().Subscribe(std::string(ServerEvents::GetFullClanDelta),
                                     Engine::Json{{"clan_id", ClansController::CurrentNumericId()}});
}

void FullClanRequests::SubscribeRequestsDelta() {
    IClanSocket::Current().Subscribe(std::string(ServerEvents::GetClanRequestsDelta),
                                     Engine::Json{{"clan_id", ClansController::CurrentNumericId()}});
}

void FullClanRequests::UnsubscribeClanDelta() {
    // Only the topic identifies the subscription, so it must be the same event name as in
    // SubscribeClanDelta.
    IClanSocket::Current().Unsubscribe(std::string(ServerEvents::GetFullClanDelta));
}

void FullClanRequests::UnsubscribeRequestsDelta() {
    IClanSocket::Current().Unsubscribe(std::string(ServerEvents::GetClanRequestsDelta));
}

}  // namespace Quillory::Clans

/*
 * Sends a clan list query under the event name given by the derived class and turns its reply into
 * a list. SendRequest remembers the id of the latest send, and OnReply uses it to pick the reply
 * that counts. The outcome goes to RaiseFound or RaiseFailed, which the derived class supplies.
 */
#include "social/clans/ClanListRequest.h"

#include "net/WebSocketCallbacks.h"
#include "platform/engine/Debug.h"
#include "social/clans/ClanReplyValues.h"
#include "social/clans/IClanSocket.h"
#include "social/clans/ShortServerClan.h"

namespace Quillory::Clans {

ClanListRequest::ClanListRequest(std::string eventName) : eventName_(std::move(eventName)) {
    handler_ = WebSocketCallback([this](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
        OnReply(data);
    });
    WebSocketCallbacks::AddCallback(eventName_, handler_);
}

void ClanListRequest::SendRequest(Engine::Json payload) {
    auto& socket = IClanSocket::Current();
    if (!socket.IsReady()) {
        RaiseFailed("Request skipped.");
        return;
    }
    lastRequestId_ = socket.Send(eventName_, std::move(payload));
}

void ClanListRequest::OnReply(const Engine::Json* reply) {
    if (!reply || !reply->is_object()) {
        RaiseFailed("wrong response format");
        return;
    }
    if (ClanReplyValues::HasError(reply)) {
        RaiseFailed("fail");
        return;
    }
    // With 5 as the last id, a reply carrying 4 is dropped without an event. A reply without
    // req_id matches nothing either.
    if (ClanReplyValues::Int(reply, "req_id") != std::optional<int64_t>(lastRequestId_)) return;
    ClanList clans;
    const auto data = reply->find("data");
    if (data != reply->end() && data->is_array()) {
        for (const auto& entry : *data) {
            ShortServerClan parser;
            // An entry that is not an object takes the same path as one that fails to parse, so
            // one bad entry does not cost the rest of the list.
            auto clan = entry.is_object() ? parser.Parse(&entry) : nullptr;
            if (clan) clans.push_back(std::move(clan));
            else Engine::Debug::LogError("[" + eventName_ + "] a clan entry that does not parse is skipped");
        }
    } else {
        Engine::Debug::LogError("[" + eventName_ + "] a reply without a \"data\" list counts as no clans");
    }
    // Also raised with an empty list, so no clans is a result and not a failure.
    RaiseFound(clans);
}

}  // namespace Quillory::Clans

/*
 * Sends the request to create a clan and turns the server's reply into events. Create either
 * raises Failed at once or sends, and the reply comes back through the callback registered in the
 * constructor. OnReply then raises Failed, or clears the chat, applies the new clan through the
 * controller and raises Created. Both events live in the current world's statics, so listeners
 * need no request object.
 */
#include "social/clans/ClanCreateRequest.h"

#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/Debug.h"
#include "social/clans/BadWordsFilter.h"
#include "social/clans/ClanErrorTexts.h"
#include "social/clans/ClanReplyValues.h"
#include "social/clans/ClansController.h"
#include "social/clans/FullServerClan.h"
#include "social/clans/IClanChatStore.h"
#include "social/clans/IClanSocket.h"

namespace Quillory::Clans {

namespace {
ClanCreateRequest::Statics& S() { return Engine::World::Current().Statics<ClanCreateRequest>(); }
}  // namespace

Engine::Event<>& ClanCreateRequest::Created() { return S().Created; }
Engine::Event<int32_t, const std::string&>& ClanCreateRequest::Failed() { return S().Failed; }

ClanCreateRequest::ClanCreateRequest() {
    // The callback holds a plain this, so the request object must live as long as the callback can
    // be called.
    handler_ = WebSocketCallback([this](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
        OnReply(data);
    });
    WebSocketCallbacks::AddCallback(std::string(ServerEvents::CreateClan), handler_);
}

void ClanCreateRequest::Create(const std::string& name, int32_t logo, const std::string& country,
                               const std::string& slogan, Clan::ClanType type, int32_t minimumTrophies) {
    auto& socket = IClanSocket::Current();
    if (!socket.IsReady()) {
        // Nothing is queued for later: the caller hears of the failure before Create returns.
        Failed().Raise(ClanErrorTexts::kOwnFailure, std::string());
        return;
    }
    socket.Send(std::string(ServerEvents::CreateClan),
                Engine::Json{{"name", BadWordsFilter::Filter(name)},
                             {"logo", logo},
                             {"slogan", slogan},
                             {"type", static_cast<int32_t>(type)},
                             {"country", country},
                             {"min_rank", minimumTrophies}});
}

void ClanCreateRequest::OnReply(const Engine::Json* reply) {
    // Must come first: the code below dereferences reply, so it relies on a null reply being
    // reported as a failure here.
    if (const auto failure = ClanReplyValues::FailureOf(reply)) {
        Failed().Raise(failure->code, failure->text);
        return;
    }
    // Cleared before the new clan is applied, so that anything the update brings into the chat is
    // not wiped.
    IClanChatStore::Current().ClearChat();
    if (const auto data = reply->find("data"); data != reply->end() && data->is_object()) {
        // Data without the new clan would read as "no clan" and drop the one the player holds.
        if (!FullServerClan::HoldsClan(*data)) {
            Engine::Debug::LogError("[ClanCreateRequest] a \"create_clan\" reply whose data holds no \"clan\" applies nothing");
        } else if (auto* controller = ClansController::Instance()) {
            FullServerClan parser;
            controller->ApplyClanUpdate(&*data, &parser);
        }
    }
    // Raised last, so listeners already see the applied clan. It is also raised when the reply
    // carried no usable data or no controller exists, so it does not prove that a clan was
    // applied.
    Created().Raise();
}

}  // namespace Quillory::Clans

/*
 * Pairs one socket request with a task the caller can await. Send stores a completion source in
 * the world's statics and OnReply takes it out to finish the task. A reply that finds no stored
 * completion is parsed and then dropped.
 */
#include "progress/sync/CreateSlotsRequest.h"

#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NumberConvert.h"
#include "platform/engine/World.h"

namespace Quillory {

using Engine::Json;

CreateSlotsRequest::Statics& CreateSlotsRequest::S() { return Engine::World::Current().Statics<CreateSlotsRequest>(); }

Engine::Task<int32_t> CreateSlotsRequest::Send(const Json& slotsData) {
    auto& s = S();
    s.completion.emplace();
    // Taken before sending, since the completion is reset when the send fails and may be gone once
    // a reply is handled.
    auto task = s.completion->GetTask();
    if (!s.handler) {
        s.handler = WebSocketCallback([](const Json* d, const SocketPayload&, const SocketAttachments&) { OnReply(d); });
    }
    WebSocketCallbacks::AddCallback("create_slots", s.handler);
    auto* socket = WebSocketManager::Instance();
    const int32_t id = socket ? socket->Send("create_slots", std::make_shared<Json>(Json{{"slots", slotsData}})) : -1;
    // A missing socket gives -1 and so shares this path with a refused send; the caller receives a
    // task that is already cancelled.
    if (id < 1) {
        Engine::Debug::LogWarning("[CreateSlotsRequest] create_slots not sent");
        s.completion->TrySetCanceled();
        s.completion.reset();
    }
    return task;
}

void CreateSlotsRequest::OnReply(const Json* reply) {
    int32_t code = 0;
    if (reply && reply->is_object()) {
        auto it = reply->find("err_code");
        if (it != reply->end()) {
            // The code may be a number or a numeric text; a reply without one counts as 0.
            std::optional<int32_t> parsed = Engine::IntegerOf<int32_t>(*it);
            if (!parsed && it->is_string()) parsed = Engine::ParseIntegerAnyStyle<int32_t>(it->get<std::string>());
            if (!parsed) {
                Engine::Debug::LogError("[CreateSlotsRequest] create_slots reply: malformed err_code " + it->dump());
                parsed = kMalformedCode;
            }
            code = *parsed;
        }
    }
    auto completion = std::move(S().completion);
    // Moving from an optional leaves it engaged, so it is emptied explicitly. This happens before
    // the result is set, so a Send made in response can store its own completion without losing
    // it.
    S().completion.reset();
    if (completion) completion->TrySetResult(code);
}

}  // namespace Quillory

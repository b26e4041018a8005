/*
 * Runs one full comparison with the server and reports the outcome through events. Request sends
 * the slot hashes, and OnReply either passes the returned slots to the registry and raises Loaded,
 * or goes through Fail, which raises LoadFailed. Failure to send takes the same route, so
 * listeners handle it like a failed reply.
 */
#include "progress/sync/FullSlotSync.h"

#include "net/WebSocketManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NumberConvert.h"
#include "platform/engine/World.h"
#include "progress/slots/ProgressSlotRegistry.h"

namespace Quillory {

using Engine::Json;

FullSlotSync::Statics& FullSlotSync::S() { return Engine::World::Current().Statics<FullSlotSync>(); }

Engine::Event<>& FullSlotSync::Loaded() { return S().Loaded; }
Engine::Event<ProgressVersionConflict, int32_t>& FullSlotSync::LoadFailed() { return S().LoadFailed; }
const std::optional<Json>& FullSlotSync::LastErrorDetails() { return S().LastErrorDetails; }
void FullSlotSync::SetLastErrorDetails(std::optional<Json> details) { S().LastErrorDetails = std::move(details); }

void FullSlotSync::Request(const std::set<std::string>& serverSlotIds) {
    // The registry must be set up before its slots can be hashed for the payload.
    ProgressSlotRegistry::EnsureInitialized();
    auto payload = std::make_shared<Json>(Json{{"slots", ProgressSlotRegistry::SlotHashes(serverSlotIds)}});
    auto* socket = WebSocketManager::Instance();
    const WebSocketCallback callback([](const Json* d, const SocketPayload&, const SocketAttachments&) { OnReply(d); });
    if (!socket || socket->SendWithCallback("sync_full", payload, callback) < 1) {
        // Without a reply the sign-in would wait for ever.
        Engine::Debug::LogError("[FullSlotSync] sync_full not sent");
        Fail(kNotDeliveredCode, nullptr);
    }
}

void FullSlotSync::OnReply(const Json* reply) {
    if (!reply || !reply->is_object()) {
        Engine::Debug::LogError("[FullSlotSync] sync_full reply is not an object");
        Fail(kNotDeliveredCode, nullptr);
        return;
    }
    auto unknown = reply->find("_unknown_slots");
    auto code = reply->find("err_code");
    const Json* unknownSlots = unknown != reply->end() ? &*unknown : nullptr;
    // The presence of err_code decides, not its value. It is tested before the unknown slots, so a
    // reply with both reports the server's code and still passes the slot list on as details.
    if (code != reply->end()) {
        std::optional<int32_t> value = Engine::IntegerOf<int32_t>(*code);
        if (!value && code->is_string()) value = Engine::ParseIntegerAnyStyle<int32_t>(code->get<std::string>());
        if (!value) {
            Engine::Debug::LogError("[FullSlotSync] sync_full reply: malformed err_code " + code->dump());
            value = kNotDeliveredCode;
        }
        Fail(*value, unknownSlots);
        return;
    }
    // Unknown slots without a code are a failure too, reported as 1602, and no slot data from that
    // reply is applied.
    if (unknownSlots) {
        Fail(kUnknownSlotsCode, unknownSlots);
        return;
    }
    auto slots = reply->find("slots");
    // Applied before Loaded is raised, so listeners see the updated progress. A reply without
    // "slots" changes nothing and still counts as loaded.
    if (slots != reply->end()) ProgressSlotRegistry::ApplyServerSlots(*slots);
    S().Loaded.Raise();
}

void FullSlotSync::Fail(int32_t code, const Json* unknownSlots) {
    auto& details = S().LastErrorDetails;
    // Filled before the event so that handlers can read the details of this failure. The object
    // replaces the previous details and stays empty when no unknown slots were given.
    details = Json::object();
    if (unknownSlots) (*details)["unknown_slots"] = *unknownSlots;
    // Code 1504 is raised as ServerVersionIsGreater; others, such as 1602 or -1, come with None
    // and are told apart by the code.
    S().LoadFailed.Raise(code == kVersionConflictCode ? ProgressVersionConflict::ServerVersionIsGreater
                                                      : ProgressVersionConflict::None,
                         code);
}

}  // namespace Quillory

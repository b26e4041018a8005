#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

namespace Quillory {

enum class ProgressVersionConflict : int32_t { None = 0, ServerVersionIsGreater = 1 };

// Sends the hashes of the slots the server holds ("sync_full") and applies the slot data it
// answers with; the sign-in scene listens to Loaded and LoadFailed. Per world; main thread only.
class FullSlotSync {
public:
    static constexpr int32_t kVersionConflictCode = 1504;
    static constexpr int32_t kUnknownSlotsCode = 1602;
    // LoadFailed's code when the request could not be sent or the reply was not readable.
    static constexpr int32_t kNotDeliveredCode = -1;

    struct Statics {
        Engine::Event<> Loaded;
        Engine::Event<ProgressVersionConflict, int32_t> LoadFailed;
        std::optional<Engine::Json> LastErrorDetails;
    };

    static void Request(const std::set<std::string>& serverSlotIds);
    static void OnReply(const Engine::Json* reply);

    static Engine::Event<>& Loaded();
    static Engine::Event<ProgressVersionConflict, int32_t>& LoadFailed();
    // The details of the last failure; none before the first.
    static const std::optional<Engine::Json>& LastErrorDetails();
    static void SetLastErrorDetails(std::optional<Engine::Json> details);

private:
    static Statics& S();
    static void Fail(int32_t code, const Engine::Json* unknownSlots);
};

}  // namespace Quillory

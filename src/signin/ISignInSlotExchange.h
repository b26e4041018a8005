#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "platform/engine/Task.h"
#include "signin/SlotLoadResult.h"

namespace Quillory {

// The slot exchange of the sign-in walk: which slots the server holds, pulling them, creating the
// missing ones and uploading the whole local progress. The progress subsystem's requests stand
// behind it; a cancelled or faulted task counts as a refused step.
class ISignInSlotExchange {
public:
    virtual ~ISignInSlotExchange() = default;
    // The decimal slot ids the server holds for the player ("get_progress_slots").
    virtual Engine::Task<std::set<std::string>> RequestSlotNames(const std::string& playerId) = 0;
    // Requests those slots' data and applies it.
    virtual Engine::Task<SlotLoadResult> LoadSlots(const std::set<std::string>& names) = 0;
    // Creates the given slots on the server ("create_slots"); the result code (0, 1504, other).
    virtual Engine::Task<int32_t> CreateSlots(const std::set<int32_t>& slotIds) = 0;
    // Uploads the whole local progress ("replace_progress"); true when the server answered.
    virtual Engine::Task<bool> ReplaceProgress() = 0;
};

}  // namespace Quillory

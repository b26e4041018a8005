/*
 * Answers the slot steps with already completed tasks and sends no request. The slot names come
 * from the local registry, and the replace step also sets the sync manager's done flag before it
 * reports success.
 */
#include "signin/SlotsInPlaceExchange.h"

#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressSyncManager.h"

namespace Quillory {

Engine::Task<std::set<std::string>> SlotsInPlaceExchange::RequestSlotNames(const std::string&) {
    return Engine::Task<std::set<std::string>>::FromResult(ProgressSlotRegistry::SlotIdTexts());
}

Engine::Task<SlotLoadResult> SlotsInPlaceExchange::LoadSlots(const std::set<std::string>&) {
    // The default result already means success: loaded is true, the reason None.
    return Engine::Task<SlotLoadResult>::FromResult(SlotLoadResult{});
}

Engine::Task<int32_t> SlotsInPlaceExchange::CreateSlots(const std::set<int32_t>&) {
    return Engine::Task<int32_t>::FromResult(0);
}

Engine::Task<bool> SlotsInPlaceExchange::ReplaceProgress() {
    ProgressSyncManager::SetReplaceDone(true);
    return Engine::Task<bool>::FromResult(true);
}

}  // namespace Quillory

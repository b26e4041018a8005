/*
 * Carries out the sign-in walk's slot steps through the progress subsystem's requests. Most calls
 * pass straight through; LoadSlots turns a pair of events into one task.
 */
#include "signin/ServerSlotExchange.h"

#include <memory>

#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/CreateSlotsRequest.h"
#include "progress/sync/FullSlotSync.h"
#include "progress/sync/RemoteProgressInfo.h"
#include "progress/sync/SlotsSync.h"

namespace Quillory {

Engine::Task<std::set<std::string>> ServerSlotExchange::RequestSlotNames(const std::string& playerId) {
    return RemoteProgressInfo::RequestSlotIds(playerId);
}

Engine::Task<SlotLoadResult> ServerSlotExchange::LoadSlots(const std::set<std::string>& names) {
    // The full synchronisation answers through its events; the first of them completes the step.
    struct Wait {
        Engine::TaskCompletionSource<SlotLoadResult> done;
        Engine::Event<>::Token loaded = 0;
        Engine::Event<ProgressVersionConflict, int32_t>::Token failed = 0;
        // Removing both handlers ensures that a later synchronization cannot answer this finished
        // wait.
        void Finish(SlotLoadResult r) {
            FullSlotSync::Loaded().Remove(loaded);
            FullSlotSync::LoadFailed().Remove(failed);
            done.TrySetResult(r);
        }
    };
    // Shared by both handlers, which keep it alive after this function returns.
    auto wait = std::make_shared<Wait>();
    wait->loaded = FullSlotSync::Loaded().Add([wait] { wait->Finish(SlotLoadResult{}); }).Detach();
    wait->failed = FullSlotSync::LoadFailed().Add([wait](ProgressVersionConflict reason, int32_t code) {
        // Only a newer server version keeps its reason; other conflicts become None and are told
        // apart by the code alone.
        const auto why = reason == ProgressVersionConflict::ServerVersionIsGreater
                             ? SlotLoadFailReason::ServerVersionIsGreater
                             : SlotLoadFailReason::None;
        wait->Finish(SlotLoadResult{false, why, code});
    }).Detach();
    // Requested after subscribing, so an immediate answer is not missed.
    FullSlotSync::Request(names);
    return wait->done.GetTask();
}

Engine::Task<int32_t> ServerSlotExchange::CreateSlots(const std::set<int32_t>& slotIds) {
    // New slots start from the registry's default data, not from the player's local progress.
    return CreateSlotsRequest::Send(ProgressSlotRegistry::DefaultSlotData(slotIds));
}

Engine::Task<bool> ServerSlotExchange::ReplaceProgress() { return SlotsSync::Instance().Upload(); }

}  // namespace Quillory

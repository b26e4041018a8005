/*
 * Reads markers straight from the progress slot and writes them as UpdateMarkers operations,
 * keeping no copy here. Both writers drop an empty key before they open a change batch on the sync
 * manager.
 */
#include "ui/markers/ProgressStorage.h"

#include "progress/slots/MarkersSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"

namespace Quillory::Markers {

MarkersSlot& ProgressStorage::Slot() {
    return *ProgressSlotRegistry::GetAs<MarkersSlot>(ProgressSlotId::Markers);
}

bool ProgressStorage::HasStack(const std::string& key) {
    return Slot().Contains(key);
}

void ProgressStorage::GetStacks(std::vector<std::string>& keys) {
    Slot().GetKeys(keys);
}

int32_t ProgressStorage::GetStackCount(const std::string& key) {
    return Slot().CountOf(key);
}

void ProgressStorage::SetStackCount(const std::string& key, int32_t count) {
    if (key.empty()) return;
    auto& stream = ProgressSyncManager::Instance();
    stream.BeginChanges(ProgressOperation::UpdateMarkers);
    // The first argument holds counts to set, the second keys to remove. The count is passed on as
    // given: a 0 is not turned into a removal here.
    ProgressOperations::UpdateMarkers({{key, count}}, {});
    stream.EndChanges();
}

void ProgressStorage::RemoveStack(const std::string& key) {
    if (key.empty()) return;
    auto& stream = ProgressSyncManager::Instance();
    stream.BeginChanges(ProgressOperation::UpdateMarkers);
    ProgressOperations::UpdateMarkers({}, {key});
    stream.EndChanges();
}

void ProgressStorage::GetAll(MarkerCounts& markers) {
    MarkersSlot::Counts all;
    Slot().GetAll(all);
    // Entries already in the caller's map stay, but for a shared key the slot's count wins.
    for (const auto& [key, count] : all) markers.insert_or_assign(key, count);
}

int32_t ProgressStorage::GetStacksCount() {
    return Slot().GetCount();
}

}  // namespace Quillory::Markers

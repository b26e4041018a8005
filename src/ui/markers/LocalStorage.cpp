/*
 * Reads markers from the stored record, which is reached through Record() so that an empty one is
 * put in place whenever none exists.
 */
#include "ui/markers/LocalStorage.h"

namespace Quillory::Markers {

LocalStorage::LocalStorage() {
    (void)Record();
}

MarkersRecord& LocalStorage::Record() {
    if (auto* record = stored_.StoragedObject()) return *record;
    stored_.SetStoragedObject(MarkersRecord{});
    // Fetched again so that the reference points at the stored object, not at the temporary passed
    // in.
    return *stored_.StoragedObject();
}

void LocalStorage::GetStacks(std::vector<std::string>& keys) {
    for (const auto& [key, count] : Record().Markers) keys.push_back(key);
}

int32_t LocalStorage::GetStackCount(const std::string& key) {
    const auto& markers = Record().Markers;
    const auto it = markers.find(key);
    return it == markers.end() ? 0 : it->second;
}

void LocalStorage::GetAll(MarkerCounts& markers) {
    for (const auto& [key, count] : Record().Markers) markers.insert_or_assign(key, count);
}

}  // namespace Quillory::Markers

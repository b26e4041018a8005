/*
 * Copies keys and counts out of the in-memory map; GetStacks appends to the caller's list, while
 * GetAll overwrites equal keys in the caller's map.
 */
#include "ui/markers/InMemoryStorage.h"

namespace Quillory::Markers {

void InMemoryStorage::GetStacks(std::vector<std::string>& keys) {
    for (const auto& [key, count] : markers_) keys.push_back(key);
}

int32_t InMemoryStorage::GetStackCount(const std::string& key) {
    const auto it = markers_.find(key);
    return it == markers_.end() ? 0 : it->second;
}

void InMemoryStorage::GetAll(MarkerCounts& markers) {
    for (const auto& [key, count] : markers_) markers.insert_or_assign(key, count);
}

}  // namespace Quillory::Markers

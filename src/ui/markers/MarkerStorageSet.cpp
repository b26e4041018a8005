/*
 * Creates and owns the three marker storages, and hands them out singly by kind or all together in
 * creation order. The map holds ownership, while the list beside it holds plain pointers that keep
 * the order.
 */
#include "ui/markers/MarkerStorageSet.h"

#include "ui/markers/InMemoryStorage.h"
#include "ui/markers/LocalStorage.h"
#include "ui/markers/ProgressStorage.h"

namespace Quillory::Markers {

MarkerStorageSet::MarkerStorageSet() {
    auto add = [this](MarkerStorageKind kind, std::unique_ptr<IMarkerStorage> storage) {
        // The pointer must be taken before the move below, which leaves the unique_ptr empty.
        ordered_.push_back(storage.get());
        storages_.emplace(kind, std::move(storage));
    };
    add(MarkerStorageKind::Local, std::make_unique<LocalStorage>());
    add(MarkerStorageKind::Memory, std::make_unique<InMemoryStorage>());
    add(MarkerStorageKind::Progress, std::make_unique<ProgressStorage>());
}

IMarkerStorage* MarkerStorageSet::Get(MarkerStorageKind kind) const {
    const auto it = storages_.find(kind);
    // None and All have no entry, so both give null.
    return it == storages_.end() ? nullptr : it->second.get();
}

void MarkerStorageSet::GetAll(std::vector<IMarkerStorage*>& list) const {
    list.insert(list.end(), ordered_.begin(), ordered_.end());
}

}  // namespace Quillory::Markers

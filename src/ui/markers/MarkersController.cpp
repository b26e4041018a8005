/*
 * Adds, removes, counts and lists text-keyed markers across the storages. Keys and patterns are
 * parsed into tag sets, cached by their text, and a query compares the set of each stored key with
 * that of the pattern. Overloads taking text look up the cached set and pass it to the overload
 * taking a pointer. Writes change the storage, save it and then raise Changed, so a handler that
 * counts again sees the new totals.
 */
#include "ui/markers/MarkersController.h"

#include "platform/engine/World.h"

namespace Quillory::Markers {

MarkersController::MarkersController() {
    std::vector<IMarkerStorage*> all;
    storages_.GetAll(all);
    for (IMarkerStorage* storage : all) {
        MarkerCounts markers;
        storage->GetAll(markers);
        // Parses the keys already stored, so that the first queries find their sets in the cache.
        for (const auto& [key, count] : markers) (void)TagSetFor(key);
    }
}

MarkersController& MarkersController::Instance() {
    return Engine::World::Current().Get<MarkersController>();
}

const ZAZozidur::TagSet& MarkersController::TagSetFor(const std::string& text) {
    // Creates an empty slot on first use, filled just below. The sets are held by pointer, so a
    // returned reference stays valid while the cache grows and ends only when its entry is erased.
    auto& set = tagSets_[text];
    if (!set)
        set =
            text.empty() ? std::make_unique<ZAZozidur::TagSet>() : std::make_unique<ZAZozidur::TagSet>(text);
    return *set;
}

bool MarkersController::KeyMatches(const std::string& key, const ZAZozidur::TagSet* pattern, Method method) {
    const auto& set = TagSetFor(key);
    // A key with an empty tag set matches nothing, whatever the method.
    return set.IsNotEmpty() && set.Matches(pattern, method);
}

std::vector<IMarkerStorage*> MarkersController::StoragesOf(MarkerStorageKind kind) const {
    std::vector<IMarkerStorage*> list;
    if (kind == MarkerStorageKind::All) {
        storages_.GetAll(list);
    } else if (IMarkerStorage* storage = storages_.Get(kind)) {
        list.push_back(storage);
    }
    return list;
}

void MarkersController::Raise(const std::string& key) {
    // Skips building the arguments and parsing the tag when nobody listens.
    if (Changed.HasHandlers()) Changed.Raise(MarkerChangedArgs{key, ZAZozidur::Tag(key)});
}

void MarkersController::AddMarker(const std::string& key, int32_t count, MarkerStorageKind kind) {
    // An addition needs one particular storage, so All is refused along with empty keys and counts
    // below 1.
    if (count < 1 || key.empty() || kind == MarkerStorageKind::All) return;
    IMarkerStorage* storage = storages_.Get(kind);
    if (!storage) return;
    // The storage receives the new total, not the increment.
    if (storage->HasStack(key)) count += storage->GetStackCount(key);
    storage->SetStackCount(key, count);
    storage->Save();
    (void)TagSetFor(key);
    Raise(key);
}

void MarkersController::RemoveMarkers(const std::string& pattern, int32_t count, Method method,
                                      MarkerStorageKind kind) {
    if (pattern.empty()) return;
    RemoveMarkers(&TagSetFor(pattern), count, method, kind);
}

void MarkersController::RemoveMarkers(const ZAZozidur::TagSet* pattern, int32_t count, Method method,
                                      MarkerStorageKind kind) {
    std::vector<std::string> dropped;
    // The count applies in full to each storage and each matching key; it is not shared out among
    // them.
    for (IMarkerStorage* storage : StoragesOf(kind)) RemoveIn(*storage, pattern, count, method, dropped);
    // Dropped only now: the pattern may be the cached set of a key just removed.
    for (const auto& key : dropped) tagSets_.erase(key);
}

void MarkersController::RemoveIn(IMarkerStorage& storage, const ZAZozidur::TagSet* pattern, int32_t count,
                                 Method method, std::vector<std::string>& dropped) {
    // An empty pattern removes nothing rather than everything.
    if (!pattern || !pattern->IsNotEmpty()) return;
    std::vector<std::string> keys;
    // Works on a copy of the keys, because the loop removes entries from the storage.
    storage.GetStacks(keys);
    std::vector<std::string> changed;
    for (const auto& key : keys) {
        if (!KeyMatches(key, pattern, method)) continue;
        const int32_t present = storage.GetStackCount(key);
        // Taking 2 from 5 leaves 3. Taking 5 or more, or passing a count of 0 or less, removes the
        // stack. The 64-bit subtraction cannot overflow.
        if (count > 0 && static_cast<int64_t>(present) - count > 0) {
            storage.SetStackCount(key, present - count);
        } else {
            storage.RemoveStack(key);
            dropped.push_back(key);
        }
        changed.push_back(key);
    }
    if (changed.empty()) return;
    // One save covers all the keys changed in this storage, and events follow only after it.
    storage.Save();
    for (const auto& key : changed) Raise(key);
}

int32_t MarkersController::CountIn(IMarkerStorage& storage, const ZAZozidur::TagSet* pattern, Method method) {
    // A missing pattern gives -1, which a query for a single kind returns as it is.
    if (!pattern) return -1;
    MarkerCounts markers;
    storage.GetAll(markers);
    int32_t sum = 0;
    for (const auto& [key, count] : markers) {
        if (KeyMatches(key, pattern, method)) sum += storage.GetStackCount(key);
    }
    return sum;
}

int32_t MarkersController::CountMarkers(const std::string& pattern, Method method, MarkerStorageKind kind) {
    return CountMarkers(&TagSetFor(pattern), method, kind);
}

int32_t MarkersController::CountMarkers(const ZAZozidur::TagSet* pattern, Method method,
                                        MarkerStorageKind kind) {
    if (kind != MarkerStorageKind::All) {
        IMarkerStorage* storage = storages_.Get(kind);
        return storage ? CountIn(*storage, pattern, method) : 0;
    }
    int32_t sum = 0;
    for (IMarkerStorage* storage : StoragesOf(kind)) {
        const int32_t n = CountIn(*storage, pattern, method);
        // Leaves out the -1 of a missing pattern, so a query over all storages gives 0 instead.
        if (n > 0) sum += n;
    }
    return sum;
}

bool MarkersController::HasMarkers(const std::string& pattern, Method method, MarkerStorageKind kind) {
    return HasMarkers(&TagSetFor(pattern), method, kind);
}

bool MarkersController::HasMarkers(const ZAZozidur::TagSet* pattern, Method method, MarkerStorageKind kind) {
    for (IMarkerStorage* storage : StoragesOf(kind)) {
        // Stops at the first storage with a match, without reading the rest.
        if (CountIn(*storage, pattern, method) >= 1) return true;
    }
    return false;
}

void MarkersController::GetMarkerKeys(const std::string& pattern, std::vector<std::string>& keys,
                                      Method method, MarkerStorageKind kind) {
    GetMarkerKeys(&TagSetFor(pattern), keys, method, kind);
}

void MarkersController::GetMarkerKeys(const ZAZozidur::TagSet* pattern, std::vector<std::string>& keys,
                                      Method method, MarkerStorageKind kind) {
    if (!pattern) return;
    for (IMarkerStorage* storage : StoragesOf(kind)) {
        MarkerCounts markers;
        storage->GetAll(markers);
        for (const auto& [key, count] : markers) {
            // Stacks with a count of 0 are passed over. Keys are appended to the caller's list,
            // and one held in two storages appears twice.
            if (count != 0 && KeyMatches(key, pattern, method)) keys.push_back(key);
        }
    }
}

}  // namespace Quillory::Markers

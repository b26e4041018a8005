/*
 * Stores a count per marker key in a dictionary that may be absent, which each reader checks
 * before touching it. SetCount creates it on the first write, and the bulk setters and removers go
 * through their single-key versions, so the same key rules hold for both.
 */
#include "progress/slots/MarkersSlot.h"

#include <limits>

#include "platform/engine/Debug.h"

namespace Quillory {

// Reads into a local dictionary and moves it in only at the end, so one bad count rejects all:
// {"a": 1, "b": 1.5} changes nothing, not even "a".
void MarkersSlot::Apply(const Engine::Json& value) {
    if (!value.is_object()) return;
    Counts read;
    for (const auto& [key, count] : value.items()) {
        // The range is tested on 64 bits before narrowing, so 2147483648 is refused instead of
        // wrapping to a negative count.
        const bool whole = count.is_number_integer() &&
                           count.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                           count.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!whole) {
            Engine::Debug::LogError("[Markers] slot data with a count that is not a whole number under \"" +
                                    key + "\"; the data was kept as it was");
            return;
        }
        read.insert_or_assign(key, count.get<int32_t>());
    }
    counts_ = std::move(read);
}

Engine::Json MarkersSlot::Data() {
    Engine::Json tree = Engine::Json::object();
    if (counts_) {
        for (const auto& [key, count] : *counts_) tree[key] = count;
    }
    return tree;
}

int32_t MarkersSlot::CountOf(const std::string& key) const {
    if (!counts_) return 0;
    const auto it = counts_->find(key);
    return it == counts_->end() ? 0 : it->second;
}

// Appends to the caller's list without clearing it.
void MarkersSlot::GetKeys(std::vector<std::string>& list) const {
    if (!counts_) return;
    for (const auto& [key, count] : *counts_) list.push_back(key);
}

// Merges into the caller's dictionary: equal keys are overwritten, others stay.
void MarkersSlot::GetAll(Counts& dictionary) const {
    if (!counts_) return;
    for (const auto& [key, count] : *counts_) dictionary.insert_or_assign(key, count);
}

void MarkersSlot::SetCounts(const Counts& counts) {
    for (const auto& [key, count] : counts) SetCount(key, count);
}

// A count of 0 is stored like any other, so Contains is then true while CountOf gives 0.
void MarkersSlot::SetCount(const std::string& key, int32_t count) {
    if (key.empty()) return;
    if (!counts_) counts_ = Counts();
    counts_->insert_or_assign(key, count);
}

void MarkersSlot::RemoveKeys(const std::vector<std::string>& keys) {
    for (const auto& key : keys) RemoveKey(key);
}

void MarkersSlot::RemoveKey(const std::string& key) {
    if (key.empty() || !counts_) return;
    counts_->erase(key);
}

}  // namespace Quillory

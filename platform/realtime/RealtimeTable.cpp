/*
 * Keeps the entries in a vector searched from the front, which preserves insertion order at linear
 * cost per lookup. Additions go through Set, so a key occurs once. ChangedEntries and Merge read a
 * null in a change set as a removal, whereas Set stores a null like other values.
 */
#include "platform/realtime/RealtimeTable.h"

namespace Realtime {

// A repeated key keeps its first position and takes its last value.
RealtimeTable::RealtimeTable(std::initializer_list<Entry> entries) {
    for (const auto& e : entries) Set(e.first, e.second);
}

const RealtimeValue* RealtimeTable::Find(const std::string& key) const {
    for (const auto& e : entries_) {
        if (e.first == key) return &e.second;
    }
    return nullptr;
}

void RealtimeTable::Set(const std::string& key, RealtimeValue value) {
    for (auto& e : entries_) {
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(key, std::move(value));
}

bool RealtimeTable::Erase(const std::string& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

void RealtimeTable::Merge(const RealtimeTable& changes) {
    for (const auto& [key, value] : changes) {
        if (value.IsNull()) {
            Erase(key);
        } else {
            Set(key, value);
        }
    }
}

RealtimeTable RealtimeTable::ChangedEntries(const RealtimeTable& changes) const {
    RealtimeTable out;
    for (const auto& [key, value] : changes) {
        const RealtimeValue* current = Find(key);
        // Equality includes the type, so Int64(5) over a stored Int32(5) counts as a change.
        bool changed = value.IsNull() ? current != nullptr : (!current || *current != value);
        if (changed) out.Set(key, value);
    }
    return out;
}

}  // namespace Realtime

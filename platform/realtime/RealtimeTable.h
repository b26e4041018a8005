#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/realtime/RealtimeValue.h"

namespace Realtime {

// A string-keyed table of values in insertion order (custom properties, table arguments).
class RealtimeTable {
public:
    using Entry = std::pair<std::string, RealtimeValue>;

    RealtimeTable() = default;
    RealtimeTable(std::initializer_list<Entry> entries);

    const RealtimeValue* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    // Replaces the value in place, or appends a new key at the end.
    void Set(const std::string& key, RealtimeValue value);
    bool Erase(const std::string& key);
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

    // Applies a change set: a null value removes its key.
    void Merge(const RealtimeTable& changes);
    // The entries of `changes` that would alter this table (null for a present key counts).
    RealtimeTable ChangedEntries(const RealtimeTable& changes) const;

    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    bool operator==(const RealtimeTable& o) const { return entries_ == o.entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace Realtime

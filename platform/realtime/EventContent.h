#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/realtime/RealtimeValue.h"

namespace Realtime {

// The content of a room event: a table keyed by small integers, in insertion order.
class EventContent {
public:
    using Entry = std::pair<uint8_t, RealtimeValue>;

    EventContent() = default;
    EventContent(std::initializer_list<Entry> entries) : entries_(entries) {}

    const RealtimeValue* Find(uint8_t key) const {
        for (const auto& e : entries_) {
            if (e.first == key) return &e.second;
        }
        return nullptr;
    }
    void Set(uint8_t key, RealtimeValue value) {
        for (auto& e : entries_) {
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        }
        entries_.emplace_back(key, std::move(value));
    }
    size_t Size() const { return entries_.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace Realtime

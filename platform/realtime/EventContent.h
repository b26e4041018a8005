#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "platform/realtime/RealtimeValue.h"

namespace Realtime {

// The content of a room event: a table keyed by small integers, in insertion order. Copies share
// their entries until one of them is changed, so an event relayed to every member of a room is not
// copied value by value for each of them.
class EventContent {
public:
    using Entry = std::pair<uint8_t, RealtimeValue>;

    EventContent() = default;
    EventContent(std::initializer_list<Entry> entries) : entries_(std::make_shared<std::vector<Entry>>(entries)) {}
    // Takes the entries as they are (keys distinct): a list's values are moved in, not copied.
    explicit EventContent(std::vector<Entry> entries)
        : entries_(std::make_shared<std::vector<Entry>>(std::move(entries))) {}

    const RealtimeValue* Find(uint8_t key) const {
        if (!entries_) return nullptr;
        for (const auto& e : *entries_) {
            if (e.first == key) return &e.second;
        }
        return nullptr;
    }
    void Set(uint8_t key, RealtimeValue value) {
        std::vector<Entry>& entries = Own();
        for (auto& e : entries) {
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        }
        entries.emplace_back(key, std::move(value));
    }
    size_t Size() const { return entries_ ? entries_->size() : 0; }
    const Entry* begin() const { return entries_ ? entries_->data() : nullptr; }
    const Entry* end() const { return entries_ ? entries_->data() + entries_->size() : nullptr; }

private:
    // The entries for this copy alone, copied first when another copy shares them.
    std::vector<Entry>& Own() {
        if (!entries_) {
            entries_ = std::make_shared<std::vector<Entry>>();
        } else if (entries_.use_count() > 1) {
            entries_ = std::make_shared<std::vector<Entry>>(*entries_);
        }
        return *entries_;
    }
    std::shared_ptr<std::vector<Entry>> entries_;
};

}  // namespace Realtime

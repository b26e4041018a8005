#pragma once
#include <cstdint>
#include <stdexcept>

#include <tsl/ordered_map.h>

namespace Quillory {

// A two-way dictionary: every pair is in Forward and, reversed, in Reverse.
template <class K, class V>
class Map {
public:
    const tsl::ordered_map<K, V>& Forward() const { return forward_; }
    const tsl::ordered_map<V, K>& Reverse() const { return reverse_; }

    // Throws std::invalid_argument, leaving the map unchanged, when the key or the value is present.
    void Add(const K& key, const V& value) {
        if (forward_.count(key) || reverse_.count(value)) {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
        forward_.emplace(key, value);
        reverse_.emplace(value, key);
    }
    int32_t Count() const { return static_cast<int32_t>(forward_.size()); }
    auto begin() const { return forward_.begin(); }
    auto end() const { return forward_.end(); }

private:
    tsl::ordered_map<K, V> forward_;
    tsl::ordered_map<V, K> reverse_;
};

}  // namespace Quillory

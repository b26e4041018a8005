#pragma once
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

namespace Core {

// An insertion-ordered dictionary with the standard dictionary's members and failures: reading a
// missing key throws std::out_of_range, adding an existing key throws std::invalid_argument.
template <class K, class V>
class OrderedDictionary {
public:
    using Dictionary = tsl::ordered_map<K, V>;
    using Pair = std::pair<K, V>;

    OrderedDictionary() = default;
    explicit OrderedDictionary(Dictionary d) : items_(std::move(d)) {}

    const V& operator[](const K& key) const {
        auto it = items_.find(key);
        if (it == items_.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return it->second;
    }
    void Set(const K& key, V value) { items_.insert_or_assign(key, std::move(value)); }
    void Add(const K& key, V value) {
        if (!items_.try_emplace(key, std::move(value)).second) {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    bool ContainsKey(const K& key) const { return items_.find(key) != items_.end(); }
    // The value of the key, or the default value when it is absent.
    bool TryGetValue(const K& key, V& value) const {
        auto it = items_.find(key);
        value = it == items_.end() ? V{} : it->second;
        return it != items_.end();
    }
    // Only the pair's key is compared.
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first); }
    bool Remove(const K& key) { return items_.erase(key) > 0; }
    bool Remove(const Pair& pair) { return Remove(pair.first); }
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    bool IsReadOnly() const { return false; }
    void Clear() { items_.clear(); }
    // Copies every entry into array from index on; throws when it does not fit.
    void CopyTo(std::vector<Pair>& array, int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) > array.size() || array.size() - static_cast<size_t>(index) < items_.size()) {
            throw std::out_of_range("Destination array is not long enough to copy all the items in the collection.");
        }
        size_t i = static_cast<size_t>(index);
        for (const auto& [k, v] : items_) array[i++] = Pair(k, v);
    }
    // New lists: later changes of the dictionary do not show in them.
    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(items_.size());
        for (const auto& kv : items_) out.push_back(kv.first);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(items_.size());
        for (const auto& kv : items_) out.push_back(kv.second);
        return out;
    }
    Dictionary ToDictionary() const { return items_; }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

protected:
    Dictionary items_;
};

}  // namespace Core

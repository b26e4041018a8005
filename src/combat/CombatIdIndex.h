#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {

// The blocks of a unit or an entity found by their id: an array in the order they came, trimmed to
// what it holds once filled, and their positions sorted by id. Every copy of every player keeps a
// few dozen of these entries, where a hash map spent a node and a bucket on each.
template <class Key, class T>
class CombatIdIndex {
public:
    const Engine::Ref<T>* Find(const Key& key) const {
        auto it = LowerBound(key);
        return it != order_.end() && entries_[*it].first == key ? &entries_[*it].second : nullptr;
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    // The live block under that id, or null.
    T* Get(const Key& key) const {
        const Engine::Ref<T>* ref = Find(key);
        return ref ? ref->Get() : nullptr;
    }
    // Adds the entry unless the id is held already (the first one stays).
    bool Emplace(const Key& key, T* value) {
        auto it = LowerBound(key);
        if (it != order_.end() && entries_[*it].first == key) return false;
        Append(it, key, value);
        return true;
    }
    // Sets the entry, replacing what the id held.
    void Assign(const Key& key, T* value) {
        auto it = LowerBound(key);
        if (it != order_.end() && entries_[*it].first == key)
            entries_[*it].second = value;
        else
            Append(it, key, value);
    }
    void Clear() {
        entries_.clear();
        order_.clear();
    }
    // Gives back the room the filling left over.
    void Trim() {
        entries_.shrink_to_fit();
        order_.shrink_to_fit();
    }
    size_t Size() const { return entries_.size(); }

private:
    using Entry = std::pair<Key, Engine::Ref<T>>;
    using Order = std::vector<uint32_t>;

    // Any strict order serves; texts are told apart by length first, as most ids differ in it.
    static bool Less(const Key& a, const Key& b) {
        if constexpr (std::is_same_v<Key, std::string>) {
            if (a.size() != b.size()) return a.size() < b.size();
            return a.compare(b) < 0;
        } else {
            return a < b;
        }
    }
    Order::const_iterator LowerBound(const Key& key) const {
        return std::lower_bound(order_.begin(), order_.end(), key,
                                [this](uint32_t i, const Key& k) { return Less(entries_[i].first, k); });
    }
    // Only the positions move when an id is inserted in the middle.
    void Append(Order::const_iterator at, const Key& key, T* value) {
        order_.insert(at, static_cast<uint32_t>(entries_.size()));
        entries_.emplace_back(key, Engine::Ref<T>(value));
    }

    std::vector<Entry> entries_;
    Order order_;
};

}  // namespace CombatConstructionSystem

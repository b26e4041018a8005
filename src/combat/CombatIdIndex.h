#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "combat/CombatLocalRef.h"

namespace CombatConstructionSystem {

// The blocks of a unit or an entity found by their id: one array sorted by id, trimmed to what it
// holds once filled. Every copy of every player keeps a few dozen of these entries, so an entry is
// small: blocks of one index share a world, and a text id is kept as its hash, the text itself
// being read from the block (a block's id does not change once it is registered). Two ids with one
// hash are told apart by the blocks' texts; a destroyed block has none, so its entry answers to
// its hash alone (as good as the id, a 64-bit hash of a few letters).
template <class Key, class T>
class CombatIdIndex {
    static constexpr bool kText = std::is_same_v<Key, std::string>;

public:
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    // The live block under that id, or null.
    T* Get(const Key& key) const {
        const Entry* e = Find(key);
        return e ? e->value.Get(world_) : nullptr;
    }
    // Adds the entry unless the id is held already (the first one stays).
    bool Emplace(const Key& key, T* value) {
        if (Find(key)) return false;
        Insert(key, value);
        return true;
    }
    // Sets the entry, replacing what the id held.
    void Assign(const Key& key, T* value) {
        if (const Entry* e = Find(key))
            entries_[static_cast<size_t>(e - entries_.data())].value.Set(value, world_);
        else
            Insert(key, value);
    }
    void Clear() {
        entries_.clear();
        world_ = {};
    }
    // Gives back the room the filling left over.
    void Trim() { entries_.shrink_to_fit(); }
    size_t Size() const { return entries_.size(); }

private:
    using Stored = std::conditional_t<kText, uint64_t, Key>;
    struct Entry {
        Stored key;
        CombatLocalRef<T> value;
    };

    static Stored StoredKey(const Key& key) {
        if constexpr (kText)
            return std::hash<std::string_view>{}(key);
        else
            return key;
    }
    // Whether a live block's own id differs from the key; a destroyed one's cannot be read.
    bool Differs(const Entry& e, const Key& key) const {
        if constexpr (kText) {
            const T* block = e.value.Get(world_);
            return block && block->CombatID() != key;
        } else {
            return false;
        }
    }
    const Entry* Find(const Key& key) const {
        const Stored k = StoredKey(key);
        auto it = std::lower_bound(entries_.begin(), entries_.end(), k,
                                   [](const Entry& e, Stored s) { return e.key < s; });
        for (; it != entries_.end() && it->key == k; ++it) {
            if (!Differs(*it, key)) return &*it;
        }
        return nullptr;
    }
    void Insert(const Key& key, T* value) {
        if (world_.generation == 0 && value) world_ = static_cast<const Engine::Object*>(value)->worldId();
        const Stored k = StoredKey(key);
        auto it = std::upper_bound(entries_.begin(), entries_.end(), k,
                                   [](Stored s, const Entry& e) { return s < e.key; });
        Entry e{k, {}};
        e.value.Set(value, world_);
        entries_.insert(it, e);
    }

    std::vector<Entry> entries_;
    Engine::WorldId world_;
};

}  // namespace CombatConstructionSystem

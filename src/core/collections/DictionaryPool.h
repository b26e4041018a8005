#pragma once
#include <cstdint>
#include <memory>

#include <tsl/ordered_map.h>

namespace Core {

// Lends cleared dictionaries to code that builds many short-lived ones (payloads, forms,
// documents). One pool per key and value type and per world (per thread where no world is
// current), keeping at most one spare.
template <class K, class V>
class DictionaryPool {
public:
    using Dictionary = tsl::ordered_map<K, V>;
    virtual ~DictionaryPool() = default;

    virtual int32_t HitCount() const = 0;
    virtual int32_t MissCount() const = 0;
    // An empty dictionary; capacity is used only when a new one has to be made.
    virtual std::unique_ptr<Dictionary> Rent(int32_t capacity) = 0;
    // Clears the dictionary and keeps it as the spare; null is ignored.
    virtual void Return(std::unique_ptr<Dictionary> dictionary) = 0;

    // The current world's pool, created on first use; the thread's own where no world is current.
    static DictionaryPool& Instance();
};

}  // namespace Core

#include "core/collections/CountingObjectPool.h"

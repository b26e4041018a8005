#pragma once
#include <cstdint>
#include <memory>

#include "core/collections/DictionaryPool.h"
#include "platform/engine/World.h"

namespace Core {

// The dictionary pool: one spare dictionary and counts of rentals served from it and not.
template <class K, class V>
class CountingObjectPool : public DictionaryPool<K, V> {
public:
    using Dictionary = typename DictionaryPool<K, V>::Dictionary;

    int32_t HitCount() const override { return hits_; }
    int32_t MissCount() const override { return misses_; }

    std::unique_ptr<Dictionary> Rent(int32_t capacity) override {
        if (spare_) {
            ++hits_;
            std::unique_ptr<Dictionary> d = std::move(spare_);
            d->clear();
            return d;
        }
        ++misses_;
        auto d = std::make_unique<Dictionary>();
        if (capacity > 0) d->reserve(static_cast<size_t>(capacity));
        return d;
    }

    void Return(std::unique_ptr<Dictionary> dictionary) override {
        if (!dictionary) return;
        dictionary->clear();
        spare_ = std::move(dictionary);  // a spare still held is released
    }

    // Releases the spare, as memory pressure would; the next rental is a miss.
    void Trim() { spare_.reset(); }
    bool HasSpare() const { return spare_ != nullptr; }

private:
    std::unique_ptr<Dictionary> spare_;
    int32_t hits_ = 0;
    int32_t misses_ = 0;
};

template <class K, class V>
DictionaryPool<K, V>& DictionaryPool<K, V>::Instance() {
    // Per world like every singleton: the counters are a client's state, and each world is one
    // client on one thread at a time. A thread without a world (a worker) keeps a pool of its own.
    if (Engine::World* w = Engine::World::CurrentOrNull()) return w->Get<CountingObjectPool<K, V>>();
    thread_local CountingObjectPool<K, V> pool;
    return pool;
}

}  // namespace Core

/*
 * Checks how dictionary pools reuse, clear and count their objects, and how far one pool reaches.
 * Rent hands out a dictionary as an owning pointer and Return moves it back, so addresses and the
 * hit and miss counters reveal whether an object was reused. A pool belongs to one thread and one
 * world, which the thread part and the second test show by finding untouched counters elsewhere.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "core/collections/DictionaryPool.h"

using namespace Core;

namespace {
// A key/value pair no other test uses, so the thread's pool starts fresh.
struct PoolKey {
    int v;
    bool operator==(const PoolKey&) const = default;
};
}  // namespace
template <>
struct std::hash<PoolKey> {
    // Equality compares v alone, so hashing v alone keeps equal keys in the same bucket.
    size_t operator()(const PoolKey& k) const { return std::hash<int>{}(k.v); }
};

TEST(DictionaryPool, LendsOneSparePerThread) {
    // The static_cast makes no check at run time, so Instance() must really be a
    // CountingObjectPool for this key and value pair.
    auto& pool = static_cast<Core::CountingObjectPool<PoolKey, int>&>(Core::DictionaryPool<PoolKey, int>::Instance());
    auto first = pool.Rent(4);
    // The entry is put in so that the later emptiness check proves the pool clears a dictionary
    // before lending it again.
    first->emplace(PoolKey{1}, 1);
    auto* raw = first.get();
    pool.Return(std::move(first));
    auto again = pool.Rent(4);
    EXPECT_EQ(again.get(), raw);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(pool.HitCount(), 1);
    EXPECT_EQ(pool.MissCount(), 1);

    // The single spare is already lent out, so this request has to create a dictionary and counts
    // as the second miss.
    auto other = pool.Rent(0);
    EXPECT_NE(other.get(), again.get());
    EXPECT_EQ(pool.MissCount(), 2);

    auto* second = other.get();
    pool.Return(std::move(again));
    pool.Return(std::move(other));  // only the later one stays as the spare
    pool.Return(nullptr);
    // The null return above did not displace the spare. The dictionary rented here is a temporary
    // that dies with the statement and is not returned, so the pool has no spare afterwards.
    EXPECT_EQ(pool.Rent(0).get(), second);

    pool.Return(std::make_unique<Core::CountingObjectPool<PoolKey, int>::Dictionary>());
    // Trim drops the spare that was just returned, which turns the next Rent into the third miss.
    pool.Trim();
    auto fresh = pool.Rent(0);
    EXPECT_EQ(pool.MissCount(), 3);

    // The start value -1 cannot be mistaken for a real count. The thread writes these locals, and
    // join makes the writes visible before they are read.
    int startHits = -1, misses = -1, hits = -1;
    std::thread([&] {
        auto& theirs = Core::DictionaryPool<PoolKey, int>::Instance();
        startHits = theirs.HitCount();
        misses = theirs.MissCount();
        theirs.Return(std::move(fresh));  // returned on another thread: its spare now
        hits = theirs.Rent(0) ? theirs.HitCount() : -1;
    }).join();
    EXPECT_EQ(startHits, 0);
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(pool.HasSpare());
}

#include "core/collections/ListPool.h"
#include "platform/engine/World.h"

TEST(DictionaryPool, EachWorldHasItsOwnPoolsAndCounters) {
    Engine::World first, second;
    {
        Engine::World::Scope s(first);
        auto& pool = Core::DictionaryPool<PoolKey, int>::Instance();
        pool.Return(pool.Rent(0));
        // A miss created the dictionary above and this request reuses it, giving one hit and one
        // miss in the first world.
        pool.Rent(0);
        EXPECT_EQ(pool.HitCount(), 1);
        EXPECT_EQ(pool.MissCount(), 1);
        Core::ListPool<PoolKey>::Instance().Return(std::vector<PoolKey>(4));
    }
    {
        Engine::World::Scope s(second);
        auto& pool = Core::DictionaryPool<PoolKey, int>::Instance();
        EXPECT_EQ(pool.HitCount(), 0);
        EXPECT_EQ(pool.MissCount(), 0);
        pool.Rent(0);
        EXPECT_EQ(pool.MissCount(), 1);
        EXPECT_EQ(static_cast<DefaultListPool<PoolKey>&>(Core::ListPool<PoolKey>::Instance()).FreeCount(), 0u);
    }
    Engine::World::Scope s(first);
    // The miss made in the second world must not show here; with shared counters this would be 2.
    EXPECT_EQ((Core::DictionaryPool<PoolKey, int>::Instance().MissCount()), 1);
    EXPECT_EQ(static_cast<DefaultListPool<PoolKey>&>(Core::ListPool<PoolKey>::Instance()).FreeCount(), 1u);
}

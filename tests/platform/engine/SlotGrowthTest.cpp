#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/engine/SlotGrowth.h"

namespace {

// Slots are reached out of order (a freed slot is reused, a new one is far ahead); every slot
// reached keeps its value, new ones take the fill, and the table never holds much more than a
// quarter of spare room, which a doubling table would.
TEST(SlotGrowthTest, GrowsToEachSlotKeepingValuesAndLittleSpareRoom) {
    std::vector<uint16_t> v;
    const size_t slots[] = {0, 3, 2, 40, 41, 1000, 999, 5000, 5001, 20000};
    for (size_t s : slots) {
        Engine::GrowToSlot<uint16_t>(v, s, 7);
        ASSERT_GT(v.size(), s);
        v[s] = static_cast<uint16_t>(s % 1000 + 100);
        EXPECT_LE(v.capacity(), v.size() + v.size() / 4 + 16) << "slot " << s;
    }
    EXPECT_EQ(v.size(), 20001u);
    for (size_t i = 0; i < v.size(); ++i) {
        bool reached = false;
        for (size_t s : slots) reached = reached || s == i;
        EXPECT_EQ(v[i], reached ? uint16_t(i % 1000 + 100) : uint16_t(7)) << "slot " << i;
    }
}

TEST(SlotGrowthTest, AddingOneAtATimeGrowsByAQuarter) {
    std::vector<int> v;
    size_t grown = 0;
    for (int i = 0; i < 100000; ++i) {
        const size_t before = v.capacity();
        Engine::ReserveSlots(v, v.size() + 1);
        v.push_back(i);
        if (v.capacity() != before) ++grown;
        ASSERT_LE(v.capacity(), v.size() + v.size() / 4 + 16);
    }
    // Geometric growth all the same: a few dozen moves, not one per add.
    EXPECT_LT(grown, 60u);
    EXPECT_EQ(v[99999], 99999);
}

}  // namespace

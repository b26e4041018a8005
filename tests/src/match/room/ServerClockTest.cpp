/*
 * Checks that 64-bit millisecond times cut down to 32-bit signed stamps still give the right
 * difference, also when the stamp overflows between the two times.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "match/room/ServerClock.h"

using Quillory::Match::ServerClock;

namespace {

// Stamps carry the 64-bit millisecond count modulo 2^32; their differences hold across the wrap.
TEST(ServerClock, StampsWrapAndTheirDifferencesHoldAcrossTheWrap) {
    const int64_t wrap = int64_t(1) << 32;
    struct Case {
        int64_t earlier, later;
    };
    // The second pair becomes -1000 and 5000, still 6000 apart. The third crosses the sign change
    // and must give 20. The last runs backwards and must give -4900, so order matters.
    for (const Case c : {Case{0, 6000}, Case{wrap - 1000, wrap + 5000}, Case{(int64_t(1) << 31) - 10, (int64_t(1) << 31) + 10},
                         Case{3 * wrap + 7, 3 * wrap + 15107}, Case{5000, 100}}) {
        const int32_t a = ServerClock::Stamp(c.earlier);
        const int32_t b = ServerClock::Stamp(c.later);
        EXPECT_EQ(ServerClock::Difference(b, a), c.later - c.earlier) << c.earlier << " " << c.later;
    }
    EXPECT_EQ(ServerClock::Stamp(wrap + 7), 7);
    EXPECT_EQ(ServerClock::Stamp(int64_t(1) << 31), INT32_MIN);
}

}  // namespace

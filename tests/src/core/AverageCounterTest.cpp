/*
 * Checks a running average with and without a window, including what Reset clears.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/tools/AverageCounter.h"

using Core::AverageCounter;

TEST(AverageCounterTest, AWindowAveragesItsLatestSamplesWhileMinAndMaxCoverAll) {
    AverageCounter window(3);
    std::vector<float> averages;
    for (float v : {10.0f, 20.0f, 30.0f, 40.0f}) {
        window.AddSample(v);
        averages.push_back(window.Average());
    }
    // With a window of 3, the sample 40 pushes out 10: (20 + 30 + 40) / 3 = 30. Min still
    // remembers the 10.
    EXPECT_EQ(averages, (std::vector<float>{10, 15, 20, 30}));
    EXPECT_EQ(window.Min(), 10.0f);
    EXPECT_EQ(window.Max(), 40.0f);
    for (int i = 0; i < 10; ++i) window.AddSample(5.0f);  // the ring wraps many times
    EXPECT_FLOAT_EQ(window.Average(), 5.0f);
}

TEST(AverageCounterTest, UnboundedCountsEverySampleUntilReset) {
    AverageCounter all;
    for (float v : {1.0f, 2.0f, 3.0f, 6.0f}) all.AddSample(v);
    // 12 / 4 samples.
    EXPECT_FLOAT_EQ(all.Average(), 3.0f);
    all.Reset();
    EXPECT_EQ(all.Average(), 0.0f);
    EXPECT_EQ(all.Min(), AverageCounter::kMinStart);
    EXPECT_EQ(all.Max(), AverageCounter::kMaxStart);
    all.AddSample(8.0f);  // the next sample alone makes the average
    EXPECT_FLOAT_EQ(all.Average(), 8.0f);
    EXPECT_EQ(all.Min(), 8.0f);

    AverageCounter window(2);
    window.AddSample(4.0f);
    window.AddSample(6.0f);
    // The ring must be emptied too: a leftover 4 or 6 would pull the average away from 9.
    window.Reset();
    window.AddSample(9.0f);
    EXPECT_FLOAT_EQ(window.Average(), 9.0f);
}

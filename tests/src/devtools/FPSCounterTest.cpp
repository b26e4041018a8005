/*
 * Checks how the frame rate, ping and stream lines are computed and written as "name: average
 * (min-max)". Refresh takes the frame's duration and asks two hooks for the other values; a hook
 * with nothing to report leaves its line as it was.
 */
#include <gtest/gtest.h>

#include <optional>

#include "devtools/FPSCounter.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using Quillory::FPSCounter;

TEST(FPSCounterTest, FormatRoundsHalvesToEvenAndShowsUntouchedBoundsAsZero) {
    FPSCounter::AverageCounter empty(1);
    // Without samples the bounds have no real value yet, so they are printed as 0.
    EXPECT_EQ(FPSCounter::FormatCounter("FPS", empty), "FPS: 0 (0-0)");
    FPSCounter::AverageCounter fps;
    fps.AddSample(31.0f);
    fps.AddSample(60.0f);
    fps.AddSample(83.0f);  // average 58
    EXPECT_EQ(FPSCounter::FormatCounter("FPS", fps), "FPS: 58 (31-83)");
    FPSCounter::AverageCounter one(1);
    one.AddSample(59.5f);
    // The counter averages over one sample, and a half goes to the even neighbour: 59.5 gives 60
    // and 58.5 gives 58. The bounds outlive the averaged samples, so 60 remains the maximum after
    // the second one.
    EXPECT_EQ(FPSCounter::FormatCounter("FPS", one), "FPS: 60 (60-60)");
    one.AddSample(58.5f);
    EXPECT_EQ(FPSCounter::FormatCounter("FPS", one), "FPS: 58 (58-60)");
}

TEST(FPSCounterTest, PingAndStreamLinesKeepTheirValuesWithoutSamples) {
    Testing::TestWorld tw;
    auto* root = tw.world().CreateGameObject("overlay");
    auto* fpsLabel = tw.world().CreateGameObject("fps")->AddComponent<Gui::Label>();
    auto* pingLabel = tw.world().CreateGameObject("ping")->AddComponent<Gui::Label>();
    auto* streamLabel = tw.world().CreateGameObject("stream")->AddComponent<Gui::Label>();
    auto* counter = root->AddComponent<FPSCounter>();
    counter->fpsLabel = fpsLabel;
    counter->pingLabel = pingLabel;
    counter->streamlabel = streamLabel;
    float ping = 80.0f;
    std::optional<float> interval = 0.05f;
    FPSCounter::GetHooks().pingMilliseconds = [&] { return ping; };
    FPSCounter::GetHooks().spectatedStreamInterval = [&] { return interval; };

    counter->Refresh(1.0f / 50.0f);
    EXPECT_EQ(fpsLabel->text(), "FPS: 50 (50-50)");
    EXPECT_EQ(pingLabel->text(), "Ping: 80 (80-80)");
    // The interval is in seconds and shown in milliseconds: 0.05 gives 50.
    EXPECT_EQ(streamLabel->text(), "Stream: 50 (50-50)");
    ping = 0.0f;  // no ping reported: not sampled
    interval.reset();  // nobody spectated, or dead
    counter->Refresh(1.0f / 40.0f);
    // The average is 40 and not 45, so only the latest frame counts towards it, while the bounds
    // still remember 50.
    EXPECT_EQ(fpsLabel->text(), "FPS: 40 (40-50)");
    EXPECT_EQ(pingLabel->text(), "Ping: 80 (80-80)");
    EXPECT_EQ(streamLabel->text(), "Stream: 50 (50-50)");
}

/*
 * Declares the per-world timing record and a static front for reading it. The record holds times
 * as doubles, while the accessors hand out floats.
 */
#pragma once
#include <cstdint>

namespace Engine {

// Frame timing of the current world, read the way game code reads engine time.
struct TimeState {
    double time = 0.0;            // scaled seconds since start
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedTime = 0.0;
    // Seconds per fixed step; 0.02 makes 50 steps per second.
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    double timeScale = 1.0;
    int64_t frameCount = 0;
    int32_t targetFrameRate = -1;
    int32_t vSyncCount = 1;
    // While true, Time::deltaTime returns fixedDeltaTime instead of deltaTime.
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int32_t frameCount();
    static int32_t targetFrameRate();
    static void SetTargetFrameRate(int32_t fps);
    static int32_t vSyncCount();
    static void SetVSyncCount(int32_t count);
    // Returns the live record by reference, so writes through it change the current world's
    // timing.
    static TimeState& State();
};

}  // namespace Engine

#pragma once
#include <chrono>

namespace Engine {

// Source of real time for a world. The world asks it once per frame.
class Clock {
public:
    virtual ~Clock() = default;
    // Real seconds since the clock was made.
    virtual double Now() = 0;
    // Called by the world at the start of each frame.
    virtual void BeginFrame() {}
};

// Deterministic clock: each frame advances a fixed step; tests may advance it further.
class ManualClock : public Clock {
public:
    explicit ManualClock(double step = 1.0 / 60.0) : step_(step) {}
    double Now() override { return now_; }
    void BeginFrame() override { now_ += step_; }
    void Advance(double seconds) { now_ += seconds; }
    double Step() const { return step_; }
    void SetStep(double step) { step_ = step; }

private:
    double step_;
    double now_ = 0.0;
};

class SystemClock : public Clock {
public:
    SystemClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace Engine

#pragma once

#include <chrono>

namespace Testing {

// How long a test waits for something before it calls it lost: both a span of real time and a
// number of frames must be spent. A loaded machine steps fewer frames per second and an idle one
// more, so neither alone decides: what takes frames gets its frames, what takes the clock (a
// service's time-out) gets its time.
class WaitBudget {
public:
    // `frames` defaults to the frames of `wall` at sixty a second.
    explicit WaitBudget(std::chrono::milliseconds wall, int frames = -1);

    // Counts one stepped frame.
    void Frame() { ++framesSpent_; }
    bool Spent() const;

private:
    std::chrono::steady_clock::time_point end_;
    int frames_;
    int framesSpent_ = 0;
};

}  // namespace Testing

/*
 * Sets a steady-clock deadline when built and tests it together with the frame count.
 */
#include "support/WaitBudget.h"

namespace Testing {

// With frames negative, a wall of 500 ms gives 500 * 60 / 1000 = 30 frames.
WaitBudget::WaitBudget(std::chrono::milliseconds wall, int frames)
    : end_(std::chrono::steady_clock::now() + wall),
      frames_(frames >= 0 ? frames : static_cast<int>(wall.count() * 60 / 1000)) {}

bool WaitBudget::Spent() const { return framesSpent_ >= frames_ && std::chrono::steady_clock::now() >= end_; }

}  // namespace Testing

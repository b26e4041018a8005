#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Core {

// Running statistics of float samples: the average over a window of the latest samples (or over
// every sample when unbounded), and the lowest and highest sample since construction or Reset.
// The frame-rate overlay names it FPSCounter::AverageCounter; the match counters use it too.
class AverageCounter {
  public:
    static constexpr float kMinStart = std::numeric_limits<float>::max();
    static constexpr float kMaxStart = -std::numeric_limits<float>::max();

    // Unbounded: every sample counts until Reset.
    AverageCounter() = default;
    // Windowed: the average of the latest `window` samples; the ring is allocated here, once.
    explicit AverageCounter(int32_t window);

    void AddSample(float value);
    void Reset();

    float Average() const { return average_; }
    float Min() const { return min_; }
    float Max() const { return max_; }
    // The samples that make the average.
    int64_t Count() const { return window_ ? filled_ : static_cast<int64_t>(samples_.size()); }

  private:
    std::optional<int32_t> window_;
    std::vector<float> samples_;
    int32_t position_ = -1;
    int32_t filled_ = 0;
    float sum_ = 0.0f;
    float average_ = 0.0f;
    float min_ = kMinStart;
    float max_ = kMaxStart;
};

}  // namespace Core

#pragma once
#include <cstdint>

namespace Core {

// The developer frame counter's running average; the game modes average frame rate and ping
// with it. It sits under every subsystem so the match code can use it.
class FPSCounter {
public:
    class AverageCounter {
    public:
        void AddSample(float value) {
            sum_ += value;
            ++count_;
        }
        void Reset() {
            sum_ = 0.0;
            count_ = 0;
        }
        // 0 before the first sample.
        float Average() const { return count_ == 0 ? 0.0f : static_cast<float>(sum_ / static_cast<double>(count_)); }
        int64_t Count() const { return count_; }

    private:
        double sum_ = 0.0;
        int64_t count_ = 0;
    };
};

}  // namespace Core

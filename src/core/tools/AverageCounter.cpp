/*
 * Keeps a running sum, so a new sample updates the average without a pass over the older ones.
 */
#include "core/tools/AverageCounter.h"

#include <algorithm>

namespace Core {

AverageCounter::AverageCounter(int32_t window) : window_(std::max(window, 1)) {
    samples_.assign(static_cast<size_t>(*window_), 0.0f);
}

void AverageCounter::AddSample(float value) {
    float n = 0.0f;
    if (!window_) {
        samples_.push_back(value);
        sum_ += value;
        n = static_cast<float>(samples_.size());
    } else {
        // Starting from -1, the first sample lands in slot 0.
        position_ = position_ + 1 >= *window_ ? 0 : position_ + 1;
        // In a full ring this slot holds the oldest sample, which must leave the sum before it is
        // overwritten.
        if (filled_ == *window_) sum_ -= samples_[static_cast<size_t>(position_)];
        samples_[static_cast<size_t>(position_)] = value;
        filled_ = std::min(filled_ + 1, *window_);
        sum_ += value;
        n = static_cast<float>(filled_);
    }
    average_ = sum_ / n;
    if (value > max_) max_ = value;
    if (value < min_) min_ = value;
}

void AverageCounter::Reset() {
    position_ = -1;
    filled_ = 0;
    sum_ = 0.0f;
    average_ = 0.0f;
    min_ = kMinStart;
    max_ = kMaxStart;
    // The ring keeps its size, because AddSample indexes into it.
    if (!window_) samples_.clear();
}

}  // namespace Core

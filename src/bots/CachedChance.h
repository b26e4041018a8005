#pragma once
#include <functional>

namespace BotAI {

// A yes/no check whose answer is kept for a while: asked again before NextTime, it repeats itself.
class CachedChance {
  public:
    static constexpr float kKeepSeconds = 1.3f;

    CachedChance() = default;
    explicit CachedChance(std::function<bool()> check) : check_(std::move(check)) {}

    // The kept answer, or a fresh one once `now` has reached NextTime.
    bool Value(float now);
    float NextTime() const { return nextTime_; }

  private:
    std::function<bool()> check_;
    float nextTime_ = 0.0f;
    bool value_ = false;
};

}  // namespace BotAI

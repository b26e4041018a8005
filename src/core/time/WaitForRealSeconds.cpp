/*
 * Adds up the real time between KeepWaiting calls and ends the wait once the sum reaches the
 * duration.
 */
#include "core/time/WaitForRealSeconds.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace Core {

// The absolute value makes -2 wait two seconds.
WaitForRealSeconds::WaitForRealSeconds(float seconds)
    : lastTime_(Engine::Time::realtimeSinceStartup()), duration_(std::fabs(seconds)) {}

bool WaitForRealSeconds::KeepWaiting() {
    const float now = Engine::Time::realtimeSinceStartup();
    elapsed_ += now - lastTime_;
    lastTime_ = Engine::Time::realtimeSinceStartup();
    return elapsed_ < duration_;
}

}  // namespace Core

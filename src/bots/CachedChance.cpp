/*
 * Reruns the check at expiry: an answer taken at 10.0 holds until 11.3.
 */
#include "bots/CachedChance.h"

namespace BotAI {

bool CachedChance::Value(float now) {
    if (nextTime_ <= now) {
        value_ = check_ ? check_() : false;
        nextTime_ = now + kKeepSeconds;
    }
    return value_;
}

}  // namespace BotAI

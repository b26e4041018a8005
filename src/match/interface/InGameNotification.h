#pragma once
#include <string>

namespace Quillory::Match {

// One entry of the kill feed or the notification banner.
struct InGameNotification {
    static constexpr float kDefaultDuration = 3.0f;
    std::string text;
    std::string killerId;
    std::string victimId;
    float duration = kDefaultDuration;  // seconds of game time
    bool killedByPlayer = false;
};

}  // namespace Quillory::Match

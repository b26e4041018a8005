/*
 * Decides whether a revive countdown update is shown, hidden or ignored, remembering the value at
 * which the countdown on screen began.
 */
#include "modes/hud/RespawnCountdown.h"

namespace Quillory::Hud {

RespawnCountdown::Action RespawnCountdown::Apply(bool isLocalPlayer, int32_t seconds) {
    if (shown_ && start_ < seconds && !isLocalPlayer) return Action::Ignore;
    if (seconds < 1) {
        shown_ = false;
        start_ = seconds;
        return Action::Hide;
    }
    if (!shown_) {
        start_ = seconds;
        shown_ = true;
    }
    return Action::Show;
}

}  // namespace Quillory::Hud

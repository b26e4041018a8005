#pragma once
#include "match/controls/joystick/IJoystickTapHint.h"

namespace Quillory {

class WrongEnemyTapChecker;

// The joystick's taps to the wrong-target checker on the joystick's object, added there on the
// first report of a match.
class JoystickTapHintService : public Match::IJoystickTapHint {
public:
    bool RegisterMobTap(glm::vec2 screenPx) override;
    void RegisterTap(glm::vec2 screenPx) override;
    void SetEmptyGroundTap(bool on) override;
    void ResetTaps() override;

    // The current match's checker; null without a joystick.
    static WrongEnemyTapChecker* Checker();
};

}  // namespace Quillory

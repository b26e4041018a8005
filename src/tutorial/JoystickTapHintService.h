#pragma once
#include "match/controls/joystick/IJoystickTapHint.h"

namespace Quillory {

class WrongEnemyTapChecker;

// The joystick's taps to the wrong-target checker of the in-match interface's joystick area, or,
// without one, to a checker added to the joystick's object on the first report of a match.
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

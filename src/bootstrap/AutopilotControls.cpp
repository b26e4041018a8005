/*
 * Answers the match's joystick questions from the autopilot's stick, when there is one, and passes
 * the controller rotation on to the wrapped match controls.
 */
#include "bootstrap/AutopilotControls.h"

#include "match/controls/joystick/AutopilotJoystickInput.h"

namespace Bootstrap {

using Quillory::Match::AutopilotJoystickInput;

bool AutopilotControls::JoystickHeld() {
    const auto* pilot = AutopilotJoystickInput::Instance();
    return pilot && pilot->IsHeld();
}

void AutopilotControls::ResetJoystick() {
    if (auto* pilot = AutopilotJoystickInput::Instance()) pilot->Release();
}

void AutopilotControls::SetControllerTargetRotation(Quillory::Match::PlayerBaseEntity& local, glm::quat rotation) {
    // Without wrapped controls the rotation is dropped.
    if (match_) match_->SetControllerTargetRotation(local, rotation);
}

}  // namespace Bootstrap

/*
 * Registers the touch stick and the autopilot stick under their own names by handing the registry
 * to each class.
 */
#include "match/controls/joystick/MatchControlsJoystickComponents.h"

#include "match/controls/joystick/AutopilotJoystickInput.h"
#include "match/controls/joystick/JoystickInput.h"

namespace Quillory::Match {

void MatchControlsJoystickComponents::Register(Engine::ComponentRegistry& registry) {
    JoystickInput::Register(registry);
    AutopilotJoystickInput::Register(registry);
}

}  // namespace Quillory::Match

/*
 * Makes the same two registrations as MatchControlsJoystickComponents through a separate entry
 * point, touch stick first, then the autopilot.
 */
#include "match/controls/joystick/MatchControlsJoystickModule.h"

#include "match/controls/joystick/AutopilotJoystickInput.h"
#include "match/controls/joystick/JoystickInput.h"

namespace Quillory::Match {

void MatchControlsJoystickModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    JoystickInput::Register(registry);
    AutopilotJoystickInput::Register(registry);
}

}  // namespace Quillory::Match

#include "match/controls/joystick/MatchControlsJoystickComponents.h"

#include "match/controls/joystick/JoystickInput.h"

namespace Quillory::Match {

void MatchControlsJoystickComponents::Register(Engine::ComponentRegistry& registry) {
    JoystickInput::Register(registry);
}

}  // namespace Quillory::Match

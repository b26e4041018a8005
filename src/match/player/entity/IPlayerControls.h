#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Service.h"

namespace Quillory::Match {

class PlayerBaseEntity;

// The local player's stick and controller.
class IPlayerControls : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchModule";

    // The joystick's held-or-auto-hold state.
    virtual bool JoystickHeld() { return true; }
    virtual void ResetJoystick() {}
    // Called with the new rotation when the local player is placed (the player controller).
    virtual void SetControllerTargetRotation(PlayerBaseEntity& /*local*/, glm::quat /*rotation*/) {}
};

}  // namespace Quillory::Match

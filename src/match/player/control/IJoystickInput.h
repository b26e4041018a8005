#pragma once
#include <glm/glm.hpp>

namespace Quillory::Match {

// The readings of the on-screen movement stick that the player controller relies on.
class IJoystickInput {
  public:
    virtual ~IJoystickInput() = default;
    virtual bool IsEnabled() const = 0;
    virtual bool IsInputAcive() const = 0;
    // Beyond the dead zone, or auto-hold.
    virtual bool IsHeld() const = 0;
    virtual bool BeyondRunThreshold() const = 0;
    virtual bool BeyondFullSpeed() const = 0;
    virtual bool AutoHold() const = 0;
    virtual glm::vec2 Value() const = 0;
};

}  // namespace Quillory::Match

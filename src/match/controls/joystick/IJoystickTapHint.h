#pragma once
#include <glm/vec2.hpp>

#include "platform/engine/Service.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

// Where the joystick reports the taps it does not take as movement, so that taps aimed at
// enemies can be hinted. Without the tutorial's binding nothing listens.
class IJoystickTapHint : public Engine::Service {
public:
    static IJoystickTapHint& Current() { return Engine::Services::Of(Engine::World::Current()).Get<IJoystickTapHint>(); }
    static constexpr const char* kProvider = "Quillory::TutorialModule";

    // True when the touch was taken as a tap on a target.
    virtual bool RegisterMobTap(glm::vec2 /*screenPx*/) { return false; }
    virtual void RegisterTap(glm::vec2 /*screenPx*/) {}
    // Set for every touch that begins: neither on a control nor on a target.
    virtual void SetEmptyGroundTap(bool /*on*/) {}
    virtual void ResetTaps() {}
};

}  // namespace Quillory::Match

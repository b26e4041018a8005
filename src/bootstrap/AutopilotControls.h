#pragma once
#include <memory>

#include "match/player/entity/IPlayerControls.h"

namespace Bootstrap {

// The match's player controls with the autopilot's stick in place of the on-screen one.
class AutopilotControls : public Quillory::Match::IPlayerControls {
  public:
    explicit AutopilotControls(std::shared_ptr<IPlayerControls> match) : match_(std::move(match)) {}

    bool JoystickHeld() override;
    void ResetJoystick() override;
    void SetControllerTargetRotation(Quillory::Match::PlayerBaseEntity& local, glm::quat rotation) override;

  private:
    std::shared_ptr<IPlayerControls> match_;
};

}  // namespace Bootstrap

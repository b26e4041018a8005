#pragma once
#include "match/combat/positioning/CombatLocalPlayerTurningExecution.h"
#include "match/player/control/PlayerController.h"

namespace CombatConstructionSystem {

// While on, the local player turns only toward its target, not toward the stick's direction.
class CombatBlockJoystickRotationExecution : public CombatLocalPlayerTurningExecution {
  protected:
    bool& Flag(Quillory::Match::PlayerController& c) const override { return c.rotationBlocked; }
};

}  // namespace CombatConstructionSystem

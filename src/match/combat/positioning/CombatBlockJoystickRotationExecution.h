#pragma once
#include "match/combat/positioning/CombatLocalPlayerTurningExecution.h"
#include "match/player/control/PlayerController.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// While on, the local player turns only toward its target, not toward the stick's direction.
class CombatBlockJoystickRotationExecution : public CombatLocalPlayerTurningExecution {
  public:
    static void Register(Engine::ComponentRegistry& registry);

  protected:
    bool& Flag(Quillory::Match::PlayerController& c) const override { return c.rotationBlocked; }
};

}  // namespace CombatConstructionSystem

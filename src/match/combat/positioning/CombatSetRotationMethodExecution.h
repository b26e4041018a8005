#pragma once
#include "match/combat/positioning/CombatLocalPlayerTurningExecution.h"
#include "match/player/control/PlayerController.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// While on, the local player turns at a constant rate instead of by interpolation.
class CombatSetRotationMethodExecution : public CombatLocalPlayerTurningExecution {
  public:
    static void Register(Engine::ComponentRegistry& registry);

  protected:
    bool& Flag(Quillory::Match::PlayerController& c) const override { return c.constantRateRotation; }
};

}  // namespace CombatConstructionSystem

#pragma once
#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Once executed, watches "Shooting" every frame and tells when it turns on or off (or, with
// callEveryFrame, which it is on every frame).
class CombatShootingHandlerExecution : public CombatExecution {
  public:
    CombatParameter shootingParameter{"Shooting", 0};
    CombatEventExecution onChangedToShooting{"OnChangedToShooting"};
    CombatEventExecution onChangedToStop{"OnChangedToStop"};
    bool callEveryFrame = false;

    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    void Update() override;

    static void Register(Engine::ComponentRegistry& registry);

  protected:
    void OnReset() override { lastShooting = false; }

  private:
    bool lastShooting = false;
};

}  // namespace CombatConstructionSystem

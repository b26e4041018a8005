/*
 * Turns a polled parameter into two events. Update does nothing until the execution has run, then
 * compares the value with the state kept from the last raise.
 */
#include "match/combat/weapons/CombatShootingHandlerExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatShootingHandlerExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatShootingHandlerExecution>(registry, "CombatShootingHandlerExecution")
        .Execution()
        .Param("shootingParameter", &CombatShootingHandlerExecution::shootingParameter)
        .Event("onChangedToShooting", &CombatShootingHandlerExecution::onChangedToShooting)
        .Event("onChangedToStop", &CombatShootingHandlerExecution::onChangedToStop)
        .Value("callEveryFrame", &CombatShootingHandlerExecution::callEveryFrame);
}

void CombatShootingHandlerExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatExecution::Bind(unit, entity);
    shootingParameter.Initialize(this);
}

void CombatShootingHandlerExecution::Update() {
    if (!IsExecuted()) return;
    // Only exactly 1 counts as shooting; 0 or 2 reads as stopped.
    const bool shooting = shootingParameter.Value() == 1;
    // The remembered state starts as false, so a unit that is idle from the start raises no stop
    // event unless callEveryFrame is set.
    if (!callEveryFrame && shooting == lastShooting) return;
    lastShooting = shooting;
    (shooting ? onChangedToShooting : onChangedToStop).Invoke(this, nullptr);
}

}  // namespace CombatConstructionSystem

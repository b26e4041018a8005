#include "match/combat/weapons/CombatShootingHandlerExecution.h"

namespace CombatConstructionSystem {

void CombatShootingHandlerExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatExecution::Bind(unit, entity);
    shootingParameter.Initialize(this);
}

void CombatShootingHandlerExecution::Update() {
    if (!IsExecuted()) return;
    const bool shooting = shootingParameter.Value() == 1;
    if (!callEveryFrame && shooting == lastShooting) return;
    lastShooting = shooting;
    (shooting ? onChangedToShooting : onChangedToStop).Invoke(this, nullptr);
}

}  // namespace CombatConstructionSystem

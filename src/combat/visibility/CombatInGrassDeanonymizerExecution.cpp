/*
 * Reveals a player from grass: the one that damageableGetter yields or, when no getter is linked,
 * the unit this execution belongs to.
 */
#include "combat/visibility/CombatInGrassDeanonymizerExecution.h"

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEntity.h"
#include "matchbase/IDamageable.h"

namespace CombatConstructionSystem {

void CombatInGrassDeanonymizerExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatInGrassDeanonymizerExecution>(registry, "CombatInGrassDeanonymizerExecution")
        .Execution()
        .Ref("damageableGetter", &CombatInGrassDeanonymizerExecution::damageableGetter);
}

void CombatInGrassDeanonymizerExecution::OnExecute() {
    ICombatPlayerEntity* player = nullptr;
    if (CombatDamageableGetter* g = damageableGetter.Get()) {
        // A linked getter that yields null or a non-player leaves player null; there is no fall
        // back to the own unit.
        player = dynamic_cast<ICombatPlayerEntity*>(g->Get());
    } else {
        player = dynamic_cast<ICombatPlayerEntity*>(GetCombatUnit());
    }
    if (player) player->RevealFromGrass();
}

}  // namespace CombatConstructionSystem

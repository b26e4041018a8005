/*
 * Plays a shake effect on the player behind a damageable, for a time taken from a parameter.
 */
#include "combat/feedback/CombatPlayerDamageEffectExecution.h"

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatPlayerParts.h"
#include "combat/feedback/ICombatPlayerPresentation.h"
#include "matchbase/IDamageable.h"

namespace CombatConstructionSystem {

void CombatPlayerDamageEffectExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatPlayerDamageEffectExecution>(registry, "CombatPlayerDamageEffectExecution")
        .Execution()
        .Ref("damageableGetter", &CombatPlayerDamageEffectExecution::damageableGetter)
        .Param("timeParametr", &CombatPlayerDamageEffectExecution::timeParametr);
}

void CombatPlayerDamageEffectExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    // The base goes first, so the parameter is initialized with an execution that already has its
    // unit and entity.
    CombatExecution::Bind(unit, entity);
    timeParametr.Initialize(this);
}

void CombatPlayerDamageEffectExecution::OnExecute() {
    CombatDamageableGetter* getter = damageableGetter.Get();
    auto* player = getter ? CombatPlayerParts::Of<ICombatPlayerPresentation>(getter->Get()) : nullptr;
    // The parameter is read at each run, not once at binding. Without a getter or a player
    // presentation nothing plays.
    if (player) player->PlayShakeEffect(timeParametr.Value());
}

}  // namespace CombatConstructionSystem

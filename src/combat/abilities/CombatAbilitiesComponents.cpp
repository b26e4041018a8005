#include "combat/abilities/CombatAbilitiesComponents.h"

#include "combat/abilities/CombatAbilityAnimationExecution.h"
#include "combat/abilities/CombatAbilityComponentMediator.h"
#include "combat/abilities/CombatBuffCompensation.h"
#include "combat/abilities/CombatBuffExecution.h"
#include "combat/abilities/CombatBulletHitMediatorAbilityComponent.h"
#include "combat/abilities/CombatDeactivateAbilityExecution.h"
#include "combat/abilities/CombatDotExecution.h"
#include "combat/abilities/CombatOnShootMediatorAbilityComponent.h"
#include "combat/abilities/CombatPlayerAbilityDamageDealerGetter.h"

namespace CombatConstructionSystem {

void CombatAbilitiesComponents::Register(Engine::ComponentRegistry& registry) {
    CombatAbilityAnimationExecution::Register(registry);
    CombatAbilityComponentMediator::Register(registry);
    CombatBuffCompensation::Register(registry);
    CombatBuffExecution::Register(registry);
    CombatBulletHitMediatorAbilityComponent::Register(registry);
    CombatDeactivateAbilityExecution::Register(registry);
    CombatDotExecution::Register(registry);
    CombatOnShootMediatorAbilityComponent::Register(registry);
    CombatPlayerAbilityDamageDealerGetter::Register(registry);
}

}  // namespace CombatConstructionSystem

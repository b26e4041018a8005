/*
 * Enters the ability and buff bridges in the component registry, so that templates can name them
 * and fill their fields. Register hands the same registry to each bridge's own Register. Three of
 * those are defined below, and each pairs template keys with members through a Fields chain.
 * PlayerAbility gets no row here; CombatAbilitiesModule::RegisterTypes adds that one.
 */
#include "combat/abilities/CombatAbilitiesComponents.h"

#include "combat/CombatFields.h"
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

// A new bridge has to be added to this list, because nothing here finds types by itself.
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

namespace CombatConstructionSystem {

// The strings are the keys templates use, so renaming the member is free while changing the string
// needs the templates changed too.
void CombatBuffCompensation::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBuffCompensation>(registry, "CombatBuffCompensation")
        .Component()
        .Ref("player", &CombatBuffCompensation::player)
        .Param("currentValue", &CombatBuffCompensation::currentValue)
        .Value("nameBuff", &CombatBuffCompensation::nameBuff);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The underscore belongs to the template key as well as to the member, so it cannot be dropped on
// one side alone.
void CombatDeactivateAbilityExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDeactivateAbilityExecution>(registry, "CombatDeactivateAbilityExecution")
        .Execution()
        .Ref("_ability", &CombatDeactivateAbilityExecution::_ability);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Binds a reference to an ability; the member's type must suit Ref, as plain values are bound with
// Value.
void CombatPlayerAbilityDamageDealerGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatPlayerAbilityDamageDealerGetter>(registry, "CombatPlayerAbilityDamageDealerGetter")
        .Component()
        .Ref("playerAbility", &CombatPlayerAbilityDamageDealerGetter::playerAbility);
}

}  // namespace CombatConstructionSystem

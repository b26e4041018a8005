/*
 * Holds the settings of a damage block, which Register exposes by name and OnExecute reads. At its
 * defaults the block reveals the acting player but not the one hit, and gives no taptic feedback.
 */
#pragma once
#include <cstdint>

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"
#include "combat/TapticForce.h"
#include "combat/damage/CombatDamageDealerGetter.h"
#include "combat/damage/CombatRaycastHitGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Applies a damage to the getter's damageable on the client that controls the attack.
class CombatDamageExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // A virtual call in a constructor resolves to this class's own version, so a subclass that
    // overrides DefaultNetworkRule has to set synchRule again itself.
    CombatDamageExecution() { synchRule = DefaultNetworkRule(); }

    Engine::Ref<CombatDamageableGetter> damageableGetter;
    Engine::Ref<CombatRaycastHitGetter> raycastHitGetter;
    bool deanonMeOnDamage = true;
    bool deanonEnemyOnDamage = false;
    Engine::Ref<CombatDamageDealerGetter> dealerGetter;
    // The parameter's own name is "Damage", while the template field bound in Register is
    // "damage".
    CombatParameter damage{"Damage", 10};
    bool needTapticFeedback = false;
    TapticForce tapticForce = TapticForce::Medium;
    bool dontIsMineWorkLocal = false;
    CombatEventExecution OnFailedApplyDamageEventExecution{"OnFailedApplyDamageEventExecution"};
    CombatEventExecution OnSuccessApplyDamageEventExecution{"OnSuccessApplyDamageEventExecution"};

    CombatExcecutionNetworkRule DefaultNetworkRule() const override { return CombatExcecutionNetworkRule::OnlyOwner; }
    void Bind(CombatUnit* unit, CombatEntity* entity) override;

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem

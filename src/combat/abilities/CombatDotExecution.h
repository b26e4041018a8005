/*
 * Declares an execution that both starts a damage over time and serves its numbers to others by
 * name. Its fields are copied or pointed to by the Dot that OnExecute builds, so they are the
 * whole configuration of the effect.
 */
#pragma once
#include <string>

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"
#include "combat/ICombatParametersHolder.h"
#include "core/pools/PoolItemDealer.h"
#include "matchbase/DotType.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Starts a damage over time on a damageable, dealt by the unit, on the owner's client.
class CombatDotExecution : public CombatExecution, public ICombatParametersHolder {
public:
    Engine::Ref<CombatDamageableGetter> _damageableGetter;
    DotType dotType = DotType::None;
    CombatParameter damage{"Damage", 10};
    // With the defaults, 10 damage is dealt at intervals of 1 over an active time of 5.
    CombatParameter activeTime{"ActiveTime", 5};
    CombatParameter startDelay{"StartDelay", -1};
    CombatParameter dotsDelay{"DotsDelay", 1};
    // Passed on as the effect shown to allies; the next field is the one for enemies.
    Core::PoolItemDealer particleEffect;
    Core::PoolItemDealer particleEffectEnemy;
    std::string markType;

    // Matches the IsMine check in OnExecute, which holds even if another rule is configured.
    CombatExcecutionNetworkRule DefaultNetworkRule() const override { return CombatExcecutionNetworkRule::OnlyOwner; }
    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    // "Damage", "ActiveTime" and "DotsDelay"; not "StartDelay".
    bool GetCombatParameterValue(const std::string& name, float& value) override;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem

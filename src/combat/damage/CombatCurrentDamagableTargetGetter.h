#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/damage/CombatDamageableKinds.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The current aim target of the getter's player, as a damageable.
class CombatCurrentDamagableTargetGetter : public CombatDamageableGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDamageableGetter> playerDamagableGetter;
    IDamageable* Get() override {
        CombatDamageableGetter* g = playerDamagableGetter.Get();
        ICombatPlayerEntity* p = g ? CombatDamageableKinds::AsPlayer(g->Get()) : nullptr;
        return p ? dynamic_cast<IDamageable*>(p->CurrentTarget()) : nullptr;
    }
};

}  // namespace CombatConstructionSystem

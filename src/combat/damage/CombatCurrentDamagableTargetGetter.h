#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/damage/CombatCastMemo.h"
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
        // The casts of CombatDamageableKinds::AsPlayer and of the target, kept per object.
        ICombatPlayerEntity* p = g ? player_.Cast(g->Get()) : nullptr;
        return p ? target_.Cast(p->CurrentTarget()) : nullptr;
    }

private:
    CombatCastMemo<IDamageable, ICombatPlayerEntity> player_;
    CombatCastMemo<Quillory::Match::ITargetable, IDamageable> target_;
};

}  // namespace CombatConstructionSystem

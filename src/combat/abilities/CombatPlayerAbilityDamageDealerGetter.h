/*
 * Resolves the ability's owner on each call instead of keeping it, so a changed owner is picked up
 * at once; without an ability or an owner the result is null.
 */
#pragma once
#include "abilities/PlayerAbility.h"
#include "combat/damage/CombatDamageDealerGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The player entity that owns the referenced ability.
class CombatPlayerAbilityDamageDealerGetter : public CombatDamageDealerGetter {
public:
    Engine::Ref<Quillory::Abilities::PlayerAbility> playerAbility;

    IDamageDealer* Get() override {
        Quillory::Abilities::PlayerAbility* a = playerAbility.Get();
        return a ? a->owner.Get() : nullptr;
    }

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem

/*
 * Returns the aim target of the combat unit the getter belongs to, provided that unit is a player.
 */
#pragma once
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/damage/CombatTargetGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The aim target of the getter's player.
class CombatCurrentTargetGetter : public CombatTargetGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Quillory::Match::ITargetable* Get() override {
        // The cast gives null both for a missing unit and for one that is not a player, so a
        // single test covers both.
        auto* p = dynamic_cast<ICombatPlayerEntity*>(GetCombatUnit());
        return p ? p->CurrentTarget() : nullptr;
    }
};

}  // namespace CombatConstructionSystem

#pragma once
#include <string>

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatExecution.h"
#include "combat/CombatUnit.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The damageable getter registered under an id in another entity (or the own unit).
class CombatRemoteDamageableGetter : public CombatDamageableGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string remoteComponentID;
    Engine::Ref<CombatExecution> executionEntity;
    Engine::Ref<CombatEntityGetter> entityGetter;
    IDamageable* Get() override {
        CombatEntity* e = nullptr;
        if (CombatExecution* ex = executionEntity.Get()) {
            e = ex->TargetEntity();
        } else if (CombatEntityGetter* g = entityGetter.Get()) {
            e = g->Entity();
        }
        CombatDamageableGetter* remote = nullptr;
        if (e || !GetCombatUnit()) {
            remote = e ? e->GetCombatComponent<CombatDamageableGetter>(remoteComponentID) : nullptr;
        } else {
            remote = GetCombatUnit()->GetCombatComponent<CombatDamageableGetter>(remoteComponentID);
        }
        // An unregistered id (or one naming this getter) gives none.
        return remote && remote != this ? remote->Get() : nullptr;
    }
};

}  // namespace CombatConstructionSystem

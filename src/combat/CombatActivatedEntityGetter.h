/*
 * Answers with the last entity that the referenced activation execution reports, asking it anew on
 * each call and storing nothing here.
 */
#pragma once
#include "combat/CombatEntityActivationExecution.h"
#include "combat/CombatEntityGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The entity an activation execution switched on last.
class CombatActivatedEntityGetter : public CombatEntityGetter {
public:
    Engine::Ref<CombatEntityActivationExecution> entityActivationExecution;

    static void Register(Engine::ComponentRegistry& registry);

    CombatEntity* GetEntity() override {
        CombatEntityActivationExecution* a = entityActivationExecution.Get();
        // An unset or lost reference gives null, so callers must be ready for no entity.
        return a ? a->LastActivatedEntity() : nullptr;
    }
};

}  // namespace CombatConstructionSystem

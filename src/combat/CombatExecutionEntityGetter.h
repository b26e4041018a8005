/*
 * Asks the referenced execution for its target entity on every call and keeps no copy, so the
 * answer can change between calls. A missing reference is logged as an error and yields null.
 */
#pragma once
#include "combat/CombatEntityGetter.h"
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The target entity of an execution.
class CombatExecutionEntityGetter : public CombatEntityGetter {
public:
    Engine::Ref<CombatExecution> execution;

    static void Register(Engine::ComponentRegistry& registry);

    CombatEntity* GetEntity() override {
        CombatExecution* ex = execution.Get();
        if (!ex) {
            SubLogger().LogError("Missed reference to CombatExecution");
            return nullptr;
        }
        return ex->TargetEntity();
    }
};

}  // namespace CombatConstructionSystem

/*
 * Declares an execution whose received form ignores its arguments and finds the entity by itself.
 */
#pragma once
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatEntityGetter;

// Switches an entity off; synchronised by default.
class CombatEntityDeactivationExecution : public CombatExecution {
public:
    Engine::Ref<CombatEntity> entity;
    // Asked only when entity is empty, and at the moment of the run, so the result can differ
    // between runs.
    Engine::Ref<CombatEntityGetter> entityGetter;

    static void Register(Engine::ComponentRegistry& registry);

    CombatExcecutionNetworkRule DefaultNetworkRule() const override { return CombatExcecutionNetworkRule::Synch; }
    void ExecuteDirect(const Realtime::RealtimeList& args) override;

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem

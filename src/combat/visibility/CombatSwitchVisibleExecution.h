/*
 * Inverts an object's active flag on execute, doing nothing when the reference is null.
 */
#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Flips an object's active state.
class CombatSwitchVisibleExecution : public CombatExecution {
public:
    Engine::Ref<Engine::GameObject> targetObject;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    // The result depends on the current state, so two runs cancel out; this class adds no reset to
    // undo a single one.
    void OnExecute() override {
        if (auto* go = targetObject.Get()) go->SetActive(!go->activeSelf());
    }
};

}  // namespace CombatConstructionSystem

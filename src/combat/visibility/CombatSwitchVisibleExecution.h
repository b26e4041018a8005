#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {

// Flips an object's active state.
class CombatSwitchVisibleExecution : public CombatExecution {
public:
    Engine::Ref<Engine::GameObject> targetObject;

protected:
    void OnExecute() override {
        if (auto* go = targetObject.Get()) go->SetActive(!go->activeSelf());
    }
};

}  // namespace CombatConstructionSystem

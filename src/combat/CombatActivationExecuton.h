/*
 * Sets the active flag of a whole object list, true on execute and false on reset, through one
 * shared loop.
 */
#pragma once
#include <vector>

#include "combat/CombatExecution.h"
#include "platform/engine/GameObject.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Switches scene objects on; its reset switches them off.
class CombatActivationExecuton : public CombatExecution {
public:
    std::vector<Engine::Ref<Engine::GameObject>> gameObjects;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override { SetAll(true); }
    // Earlier states are not restored: an object that was active before the execution ran ends up
    // inactive.
    void OnReset() override { SetAll(false); }

private:
    void SetAll(bool on) {
        for (const auto& r : gameObjects) {
            if (Engine::GameObject* go = r.Get()) go->SetActive(on);
        }
    }
};

}  // namespace CombatConstructionSystem

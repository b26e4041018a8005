#pragma once
#include <string>

#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatEntityGetter;
class CombatTransformPointGetter;

// Starts a mover found by id in another entity (or in the own unit).
class CombatRemoteMoverExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatEntityGetter> moverOwner;
    std::string moverId;
    Engine::Ref<CombatTransformPointGetter> targetTransformPointGetter;

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem

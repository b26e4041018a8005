#pragma once
#include <memory>

#include "combat/movers/CombatMoverExecution.h"
#include "platform/navigation/NavMeshPath.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Computes a navigation path from its own position to the getter's point and hands the corners
// to its mover.
class CombatMoverByNavMeshExcecution : public CombatMoverExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    std::unique_ptr<Engine::AI::NavMeshPath> path;
    bool onlyOwnerComputes = true;
};

}  // namespace CombatConstructionSystem

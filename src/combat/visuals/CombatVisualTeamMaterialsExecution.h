#pragma once
#include <vector>

#include "combat/CombatExecution.h"
#include "combat/visuals/TeamMaterialsEntry.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Gives each renderer its teammate or enemy material, as this client sees the unit.
class CombatVisualTeamMaterialsExecution : public CombatExecution {
public:
    std::vector<TeamMaterialsEntry> rendererMaterials;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem

#pragma once
#include <vector>

#include "combat/CombatExecution.h"
#include "combat/visuals/TeamMaterialsEntry.h"

namespace CombatConstructionSystem {

// Gives each renderer its teammate or enemy material, as this client sees the unit.
class CombatVisualTeamMaterialsExecution : public CombatExecution {
public:
    std::vector<TeamMaterialsEntry> rendererMaterials;

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem

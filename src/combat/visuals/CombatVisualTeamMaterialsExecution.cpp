#include "combat/visuals/CombatVisualTeamMaterialsExecution.h"

#include "combat/visuals/CombatTeamCheck.h"

namespace CombatConstructionSystem {

void CombatVisualTeamMaterialsExecution::OnExecute() {
    const bool friendly = CombatTeamCheck::IsFriendly(GetCombatUnit());
    for (const auto& e : rendererMaterials) {
        if (auto* r = e.renderer.Get()) r->SetSharedMaterial(friendly ? e.temmeateMaterial : e.enemyMaterial);
    }
}

}  // namespace CombatConstructionSystem

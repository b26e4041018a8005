/*
 * Assigns one of two preloaded materials to each listed renderer, chosen by whether this client
 * sees the unit as friendly. Both materials are loaded while the template fields are read, so
 * execute only picks and assigns. The class defines no reset step of its own that would put
 * earlier materials back.
 */
#include "combat/visuals/CombatVisualTeamMaterialsExecution.h"

#include <string>

#include "combat/CombatFields.h"
#include "combat/visuals/CombatTeamCheck.h"
#include "platform/render/MaterialLibrary.h"

namespace CombatConstructionSystem {

void CombatVisualTeamMaterialsExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatVisualTeamMaterialsExecution>(registry, "CombatVisualTeamMaterialsExecution")
        .Execution()
        .Records(
            "rendererMaterials", &CombatVisualTeamMaterialsExecution::rendererMaterials,
            [] { return TeamMaterialsEntry{}; },
            [](auto& r, const Engine::Json& j) {
                // A record without a renderer key keeps an empty reference, which execute skips.
                if (j.contains("renderer")) r.Ref(j.at("renderer"), &TeamMaterialsEntry::renderer);
                r.Record().temmeateMaterial =
                    Render::MaterialLibrary::Load(j.value("temmeateMaterial", std::string()));
                r.Record().enemyMaterial =
                    Render::MaterialLibrary::Load(j.value("enemyMaterial", std::string()));
            });
}

void CombatVisualTeamMaterialsExecution::OnExecute() {
    const bool friendly = CombatTeamCheck::IsFriendly(GetCombatUnit());
    for (const auto& e : rendererMaterials) {
        if (auto* r = e.renderer.Get()) r->SetSharedMaterial(friendly ? e.temmeateMaterial : e.enemyMaterial);
    }
}

}  // namespace CombatConstructionSystem

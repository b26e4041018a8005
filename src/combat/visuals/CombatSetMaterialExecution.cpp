/*
 * Replaces a renderer's shared materials with the configured list, at most once between resets.
 * Execute keeps the previous list in saved before swapping, and reset uses it to undo the swap
 * when needReturnMaterialOnReset is set. The renderer is resolved through rendererGetter in both
 * steps, not kept.
 */
#include "combat/visuals/CombatSetMaterialExecution.h"

#include <string>

#include "combat/CombatFields.h"
#include "combat/visuals/CombatRendererGetter.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/Renderer.h"

namespace CombatConstructionSystem {

void CombatSetMaterialExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSetMaterialExecution>(registry, "CombatSetMaterialExecution")
        .Execution()
        .Ref("rendererGetter", &CombatSetMaterialExecution::rendererGetter)
        .Custom("materials",
                [](CombatSetMaterialExecution& c, const Engine::Json& j) {
                    c.materials.clear();
                    for (const auto& m : j)
                        c.materials.push_back(Render::MaterialLibrary::Load(m.get<std::string>()));
                })
        .Value("needReturnMaterialOnReset", &CombatSetMaterialExecution::needReturnMaterialOnReset);
}

void CombatSetMaterialExecution::OnExecute() {
    if (applied) return;
    // Set before the checks below, so a failed attempt logs once and is not repeated until a
    // reset.
    applied = true;
    CombatRendererGetter* getter = rendererGetter.Get();
    if (!getter) {
        SubLogger().LogError("rendererGetter is null!");
        return;
    }
    Render::Renderer* renderer = getter->Get();
    if (!renderer) {
        SubLogger().LogError("Renderer is null!");
        return;
    }
    // A second run without the applied guard would store the replacement materials here and lose
    // the originals.
    saved = renderer->sharedMaterials();
    renderer->SetSharedMaterials(materials);
}

void CombatSetMaterialExecution::OnReset() {
    applied = false;
    if (!needReturnMaterialOnReset || saved.empty()) return;
    CombatRendererGetter* getter = rendererGetter.Get();
    if (Render::Renderer* renderer = getter ? getter->Get() : nullptr) renderer->SetSharedMaterials(saved);
}

}  // namespace CombatConstructionSystem

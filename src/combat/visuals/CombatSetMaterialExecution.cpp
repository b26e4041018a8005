#include "combat/visuals/CombatSetMaterialExecution.h"

#include "combat/visuals/CombatRendererGetter.h"
#include "platform/render/Renderer.h"

namespace CombatConstructionSystem {

void CombatSetMaterialExecution::OnExecute() {
    if (applied) return;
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

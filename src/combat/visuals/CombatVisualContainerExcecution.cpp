/*
 * Switches the look of a unit on at execute and off at reset, in one of two modes. With
 * useTintedVisualSettings, a single visual is told the side through its settings interface;
 * otherwise two game objects are toggled, one per side. The side is evaluated on execute, so a
 * later team change shows only after another execute.
 */
#include "combat/visuals/CombatVisualContainerExcecution.h"

#include "combat/CombatFields.h"
#include "combat/projectiles/IBulletSingleVisualSettings.h"
#include "combat/visuals/CombatTeamCheck.h"

namespace CombatConstructionSystem {

void CombatVisualContainerExcecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatVisualContainerExcecution>(registry, "CombatVisualContainerExcecution")
        .Execution()
        .Value("needHandleVisible", &CombatVisualContainerExcecution::needHandleVisible)
        .Ref("temmeateVisual", &CombatVisualContainerExcecution::temmeateVisual)
        .Ref("enemyVisual", &CombatVisualContainerExcecution::enemyVisual)
        .Value("useTintedVisualSettings", &CombatVisualContainerExcecution::useTintedVisualSettings)
        .Ref("tintedVisual", &CombatVisualContainerExcecution::tintedVisual);
}

void CombatVisualContainerExcecution::OnExecute() {
    const bool friendly = CombatTeamCheck::IsFriendly(GetCombatUnit());
    if (useTintedVisualSettings) {
        if (auto* tinted = dynamic_cast<IBulletSingleVisualSettings*>(tintedVisual.Get())) {
            tinted->SetActive(true, friendly);
        }
        // Leaves even when the reference is empty or of another type, so tinted mode never touches
        // the pair below.
        return;
    }
    if (auto* go = temmeateVisual.Get()) go->SetActive(friendly);
    if (auto* go = enemyVisual.Get()) go->SetActive(!friendly);
}

void CombatVisualContainerExcecution::OnReset() {
    if (useTintedVisualSettings) {
        if (auto* tinted = dynamic_cast<IBulletSingleVisualSettings*>(tintedVisual.Get())) tinted->SetActive(false, true);
        return;
    }
    // Both are hidden, whichever side was shown.
    if (auto* go = temmeateVisual.Get()) go->SetActive(false);
    if (auto* go = enemyVisual.Get()) go->SetActive(false);
}

}  // namespace CombatConstructionSystem

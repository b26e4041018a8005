/*
 * Sends the configured force as a plain integer to the haptic layer when the owning unit belongs
 * to the local player.
 */
#include "combat/feedback/CombatTapticExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "core/platform/TapticImpacter.h"

namespace CombatConstructionSystem {

void CombatTapticExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTapticExecution>(registry, "CombatTapticExecution")
        .Execution()
        .Enum("tapticForce", &CombatTapticExecution::tapticForce, {1, 2, 3});
}

void CombatTapticExecution::OnExecute() {
    CombatUnit* unit = GetCombatUnit();
    // Without this test, units of other players would also vibrate this device. A missing unit is
    // skipped too.
    if (!unit || !unit->IsLocalPlayer()) return;
    Core::TapticImpacter::TapticHit(static_cast<int32_t>(tapticForce));
}

}  // namespace CombatConstructionSystem

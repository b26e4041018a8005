/*
 * Collects the registration of several widget component types behind one call, passing the same
 * registry to each type's own Register function in turn.
 */
#include "combat/widgets/CombatWidgetsModule.h"

#include "combat/widgets/CombatAboveHeadEffectMarksV2ExcecutionController.h"
#include "combat/widgets/CombatAboveHeadProgressBar.h"
#include "combat/widgets/CombatEffectMarkUIHandler.h"
#include "combat/widgets/CombatKillShotBarExecution.h"
#include "combat/widgets/CombatKillShotStopCarretExecution.h"
#include "combat/widgets/CombatProgressBarExecution.h"
#include "combat/widgets/CombatUIProgressBar.h"

namespace CombatConstructionSystem {

// Types are listed by hand: a new component needs its header included above and a Register line
// here, since nothing in this function discovers types.
void CombatWidgetsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    CombatAboveHeadEffectMarksV2ExcecutionController::Register(registry);
    CombatAboveHeadProgressBar::Register(registry);
    CombatEffectMarkUIHandler::Register(registry);
    CombatKillShotBarExecution::Register(registry);
    CombatKillShotStopCarretExecution::Register(registry);
    CombatProgressBarExecution::Register(registry);
    CombatUIProgressBar::Register(registry);
}

}  // namespace CombatConstructionSystem

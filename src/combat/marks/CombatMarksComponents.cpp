/*
 * Enters the effect-mark types into the component registry in one call, by handing the registry to
 * each type's own Register, which binds its name and fields. No state is kept here, and the calls
 * pass nothing to one another.
 */
#include "combat/marks/CombatMarksComponents.h"

#include "combat/marks/CombatAddMarkToDamagable.h"
#include "combat/marks/CombatCheckMarksByListEventsExcecution.h"
#include "combat/marks/CombatCheckMarksExcecution.h"
#include "combat/marks/CombatClearEffectsExecution.h"
#include "combat/marks/CombatCountMarksGetter.h"
#include "combat/marks/CombatEffectExecution.h"
#include "combat/marks/CombatEffectMarkDamagableGetter.h"
#include "combat/marks/CombatEffectMarkHandler.h"
#include "combat/marks/CombatEffectMarkTransformPointGetter.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "combat/marks/CombatEffectMarksExcecutionController.h"
#include "combat/marks/CombatRemoveMarkExecution.h"

namespace CombatConstructionSystem {

// A type left out here is not registered by this call. CombatMarksModule::RegisterTypes lists the
// same twelve types, so a new one has to be considered in both.
void CombatMarksComponents::Register(Engine::ComponentRegistry& registry) {
    CombatAddMarkToDamagable::Register(registry);
    CombatCheckMarksByListEventsExcecution::Register(registry);
    CombatCheckMarksExcecution::Register(registry);
    CombatClearEffectsExecution::Register(registry);
    CombatCountMarksGetter::Register(registry);
    CombatEffectExecution::Register(registry);
    CombatEffectMarkDamagableGetter::Register(registry);
    CombatEffectMarkHandler::Register(registry);
    CombatEffectMarkTransformPointGetter::Register(registry);
    CombatEffectMarksController::Register(registry);
    CombatEffectMarksExcecutionController::Register(registry);
    CombatRemoveMarkExecution::Register(registry);
}

}  // namespace CombatConstructionSystem

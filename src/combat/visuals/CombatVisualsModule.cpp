/*
 * Passes one registry to the Register function of each visual type it includes, so a single call
 * makes their template names and fields known.
 */
#include "combat/visuals/CombatVisualsModule.h"

#include "combat/visuals/CombatDrawLineExecution.h"
#include "combat/visuals/CombatEntityVisualContainerPoolGetter.h"
#include "combat/visuals/CombatRemoteRendererGetter.h"
#include "combat/visuals/CombatRendererInstanceGetter.h"
#include "combat/visuals/CombatSetAmmoBarColorExecution.h"
#include "combat/visuals/CombatSetMaterialExecution.h"
#include "combat/visuals/CombatVisualContainerExcecution.h"
#include "combat/visuals/CombatVisualTeamMaterialsExecution.h"

namespace CombatConstructionSystem {

// A new visual type needs its own call here, next to its include; defining its Register function
// alone does not make this module enter it.
void CombatVisualsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    CombatDrawLineExecution::Register(registry);
    CombatEntityVisualContainerPoolGetter::Register(registry);
    CombatRemoteRendererGetter::Register(registry);
    CombatRendererInstanceGetter::Register(registry);
    CombatSetAmmoBarColorExecution::Register(registry);
    CombatSetMaterialExecution::Register(registry);
    CombatVisualContainerExcecution::Register(registry);
    CombatVisualTeamMaterialsExecution::Register(registry);
}

}  // namespace CombatConstructionSystem

/*
 * Makes the feedback blocks known to a component registry in a single call. RegisterTypes passes
 * the same registry to the static Register of each block, and that method supplies the block's own
 * name and fields. The list covers getters as well as executions.
 */
#include "combat/feedback/CombatFeedbackModule.h"

#include "combat/CombatFields.h"
#include "combat/feedback/CombatAnimatorInstanceGetter.h"
#include "combat/feedback/CombatCameraSetSizeExecution.h"
#include "combat/feedback/CombatPlayAnimationExecution.h"
#include "combat/feedback/CombatPlayerAnimationExecution.h"
#include "combat/feedback/CombatPlayerAnimatorStopper.h"
#include "combat/feedback/CombatPlayerDamageEffectExecution.h"
#include "combat/feedback/CombatResetTweenersExecution.h"
#include "combat/feedback/CombatSoundExecution.h"
#include "combat/feedback/CombatStartTweenersExecution.h"
#include "combat/feedback/CombatTapticExecution.h"

namespace CombatConstructionSystem {

// A block type that should come with this module needs its header included above and its Register
// called here; defining the class alone does not add it to the registry.
void CombatFeedbackModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    CombatAnimatorInstanceGetter::Register(registry);
    CombatCameraSetSizeExecution::Register(registry);
    CombatPlayAnimationExecution::Register(registry);
    CombatPlayerAnimationExecution::Register(registry);
    CombatPlayerAnimatorStopper::Register(registry);
    CombatPlayerDamageEffectExecution::Register(registry);
    CombatResetTweenersExecution::Register(registry);
    CombatSoundExecution::Register(registry);
    CombatStartTweenersExecution::Register(registry);
    CombatTapticExecution::Register(registry);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatAnimatorInstanceGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatAnimatorInstanceGetter>(registry, "CombatAnimatorInstanceGetter")
        .Component()
        .Ref("_animator", &CombatAnimatorInstanceGetter::_animator);
}

}  // namespace CombatConstructionSystem

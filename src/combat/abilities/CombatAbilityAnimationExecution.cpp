/*
 * Sets an animator's speed parameter when the execution runs. Register exposes the animator and
 * the speed to templates, and OnExecute writes that speed under the hash kept by the header.
 */
#include "combat/abilities/CombatAbilityAnimationExecution.h"

#include "combat/CombatFields.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

namespace CombatConstructionSystem {

void CombatAbilityAnimationExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatAbilityAnimationExecution>(registry, "CombatAbilityAnimationExecution")
        .Execution()
        .Ref("abilityAnimator", &CombatAbilityAnimationExecution::abilityAnimator)
        .Value("abilitySpeed", &CombatAbilityAnimationExecution::abilitySpeed);
}

void CombatAbilityAnimationExecution::OnExecute() {
    Animation::Animator* animator = abilityAnimator.Get();
    // Without a live animator the execution does nothing and logs nothing.
    if (!animator) return;
    Engine::Debug::Log(Engine::Format("--- Try to apply abilitySpeedParam = {0}", abilitySpeed));
    animator->SetFloat(speedParameter, abilitySpeed, "AbilitySpeedMultiplier");
}

}  // namespace CombatConstructionSystem

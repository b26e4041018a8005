/*
 * Declares an execution that holds an animator reference and a speed, and writes the speed to the
 * animator when it is executed.
 */
#pragma once
#include <cstdint>

#include "combat/CombatExecution.h"
#include "platform/animation/Animator.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Sets the ability animation's speed on its state machine.
class CombatAbilityAnimationExecution : public CombatExecution {
public:
    Engine::Ref<Animation::Animator> abilityAnimator;
    float abilitySpeed = 1;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;

private:
    // Hashed once per instance, not on each run; the text must stay equal to the name OnExecute
    // passes beside it.
    const int32_t speedParameter = Animation::Animator::StringToHash("AbilitySpeedMultiplier");
};

}  // namespace CombatConstructionSystem

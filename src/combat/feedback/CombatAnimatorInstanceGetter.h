#pragma once
#include "combat/feedback/CombatAnimatorGetter.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {

// Yields the state machine it names.
class CombatAnimatorInstanceGetter : public CombatAnimatorGetter {
public:
    Engine::Ref<Animation::Animator> _animator;
    Animation::Animator* Get() override { return _animator.Get(); }
};

}  // namespace CombatConstructionSystem

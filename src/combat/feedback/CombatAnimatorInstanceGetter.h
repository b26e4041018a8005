/*
 * Adapts a directly referenced animator to the getter interface, so blocks written against that
 * interface can use a fixed one.
 */
#pragma once
#include "combat/feedback/CombatAnimatorGetter.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Yields the state machine it names.
class CombatAnimatorInstanceGetter : public CombatAnimatorGetter {
public:
    Engine::Ref<Animation::Animator> _animator;
    // Resolves the reference on each call instead of keeping the pointer.
    Animation::Animator* Get() override { return _animator.Get(); }

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem

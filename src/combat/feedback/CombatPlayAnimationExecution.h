#pragma once
#include <string>

#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatAnimatorGetter;

// Plays a named state on a state machine.
class CombatPlayAnimationExecution : public CombatExecution {
public:
    Engine::Ref<CombatAnimatorGetter> _animatorGetter;
    std::string stateName;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem

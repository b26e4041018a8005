/*
 * Holds a list of tween references that is filled through the fields declared in Register and
 * walked by OnExecute, with no reset step of its own.
 */
#pragma once
#include <vector>

#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Tweening {
class UITweener;
}

namespace CombatConstructionSystem {

// Rewinds interface tweens to their start.
class CombatResetTweenersExecution : public CombatExecution {
public:
    // An empty list makes the execution do nothing.
    std::vector<Engine::Ref<Tweening::UITweener>> tweeners;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem

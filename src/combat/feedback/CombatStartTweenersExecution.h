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
namespace Quillory::UI {
class CustomTweenPosition;
}

namespace CombatConstructionSystem {

// Plays interface tweens forward, optionally from their start; the reset rewinds them all.
class CombatStartTweenersExecution : public CombatExecution {
public:
    std::vector<Engine::Ref<Tweening::UITweener>> tweeners;
    std::vector<Engine::Ref<Quillory::UI::CustomTweenPosition>> customTween;
    bool needResetToStart = false;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;
};

}  // namespace CombatConstructionSystem

#pragma once
#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatProgressBar;

// Shows a bar and feeds it a value and maximum every frame while the value is above 0.
class CombatProgressBarExecution : public CombatExecution {
public:
    Engine::Ref<CombatProgressBar> progressBar;
    CombatParameter value{"value", 0.0f};
    CombatParameter maxValue{"maxValue", 1.0f};

    bool IsUpdating() const { return updateRoutine.IsRunning(); }

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    Engine::Routine UpdateBar();

    Engine::RoutineHandle updateRoutine;
};

}  // namespace CombatConstructionSystem

#pragma once
#include "combat/CombatEventExecution.h"
#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {
class ITargetable;
}

namespace CombatConstructionSystem {

class CombatFloatingParameterExecution;
class CombatTargetGetter;
class IAboveHeadKillShotBar;

// Shows the kill-shot aiming bar over the unit and swings its caret with a floating parameter
// while there is a target; the caret can be held still for a moment.
class CombatKillShotBarExecution : public CombatExecution {
public:
    Engine::Ref<CombatFloatingParameterExecution> floatingParameter;
    Engine::Ref<CombatTargetGetter> _targetGetter;
    float timeForStopCarret = 0.2f;
    CombatEventExecution onTargetChanged{"OnTargetChanged"};

    void StopCaret();
    bool IsActive() const { return active; }
    bool IsCaretStopped() const { return caretStopped; }
    bool HasCaretRoutine() const { return caretRoutine.IsRunning(); }

    void Update() override;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    IAboveHeadKillShotBar* Bar() const;
    Engine::Routine ResumeCaretLater();

    bool active = false;
    bool caretStopped = false;
    Engine::RefTo<Quillory::Match::ITargetable> target;
    Engine::RoutineHandle caretRoutine;
};

}  // namespace CombatConstructionSystem

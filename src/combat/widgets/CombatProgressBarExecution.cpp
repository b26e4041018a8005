/*
 * Shows a bar when executed, then runs a coroutine that pushes the current value and maximum to it
 * once per frame. The loop ends after a value of 0 or less, or when its handle, updateRoutine, is
 * used to stop it on a restart or reset.
 */
#include "combat/widgets/CombatProgressBarExecution.h"

#include "combat/CombatFields.h"
#include "combat/widgets/CombatProgressBar.h"

namespace CombatConstructionSystem {

void CombatProgressBarExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatProgressBarExecution>(registry, "CombatProgressBarExecution")
        .Execution()
        .Ref("progressBar", &CombatProgressBarExecution::progressBar)
        .Param("value", &CombatProgressBarExecution::value)
        .Param("maxValue", &CombatProgressBarExecution::maxValue);
}

void CombatProgressBarExecution::OnExecute() {
    if (auto* bar = progressBar.Get()) bar->SetVisible(true);
    value.Initialize(this);
    maxValue.Initialize(this);
    // Without this, executing again mid-run would leave two loops feeding the same bar.
    if (updateRoutine.IsRunning()) StopCoroutine(updateRoutine);
    updateRoutine = StartCoroutine(UpdateBar());
}

Engine::Routine CombatProgressBarExecution::UpdateBar() {
    while (true) {
        const float v = value.Value();
        if (auto* bar = progressBar.Get()) bar->SetValue(v, maxValue.Value());
        if (v <= 0.0f) break;  // the last update shows the empty bar
        co_await Engine::EndOfFrame{};
    }
    updateRoutine = {};
}

void CombatProgressBarExecution::OnReset() {
    if (updateRoutine.IsRunning()) StopCoroutine(updateRoutine);
    updateRoutine = {};
    // The reset is what hides the bar; running down to 0 leaves it shown and empty.
    if (auto* bar = progressBar.Get()) bar->SetVisible(false);
}

}  // namespace CombatConstructionSystem

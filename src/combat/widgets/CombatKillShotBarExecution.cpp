/*
 * Runs the kill-shot bar over a unit from execute to reset. While active, Update follows the
 * target getter, reports target changes and feeds the floating parameter's value to the caret.
 * StopCaret pauses both Update and the floating parameter, and a coroutine lifts the pause after
 * timeForStopCarret. The bar is looked up on each use, so a unit without one still tracks its
 * target and raises the event.
 */
#include "combat/widgets/CombatKillShotBarExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatFloatingParameterExecution.h"
#include "combat/CombatUnit.h"
#include "combat/IAboveHeadContainer.h"
#include "combat/IAboveHeadKillShotBar.h"
#include "combat/damage/CombatTargetGetter.h"

namespace CombatConstructionSystem {

void CombatKillShotBarExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatKillShotBarExecution>(registry, "CombatKillShotBarExecution")
        .Execution()
        .Ref("floatingParameter", &CombatKillShotBarExecution::floatingParameter)
        .Ref("_targetGetter", &CombatKillShotBarExecution::_targetGetter)
        .Value("timeForStopCarret", &CombatKillShotBarExecution::timeForStopCarret)
        .Event("onTargetChanged", &CombatKillShotBarExecution::onTargetChanged);
}

IAboveHeadKillShotBar* CombatKillShotBarExecution::Bar() const {
    CombatUnit* unit = GetCombatUnit();
    IAboveHeadContainer* container = unit ? unit->AboveHeadContainer() : nullptr;
    return container ? container->KillShotBar() : nullptr;
}

void CombatKillShotBarExecution::OnExecute() {
    if (IAboveHeadKillShotBar* bar = Bar()) bar->Show();
    active = true;
    caretStopped = false;
}

void CombatKillShotBarExecution::Update() {
    // A stopped caret also suspends target tracking, so a change during the pause is reported only
    // after it ends.
    if (!active || caretStopped) return;
    CombatTargetGetter* getter = _targetGetter.Get();
    Quillory::Match::ITargetable* current = getter ? getter->Get() : nullptr;
    if (current != target) {
        target = current;
        onTargetChanged.Invoke(this, nullptr);
    }
    IAboveHeadKillShotBar* bar = Bar();
    if (!bar) return;
    if (!current) {
        bar->SetCaretVisible(false);
        return;
    }
    bar->SetCaretVisible(true);
    CombatFloatingParameterExecution* floating = floatingParameter.Get();
    bar->SetProgress(floating ? floating->Current() : 0.0f);
}

void CombatKillShotBarExecution::StopCaret() {
    caretStopped = true;
    if (auto* floating = floatingParameter.Get()) floating->SetPaused(true);
    // A pause already running is not extended: with 0.2 seconds, a second call at 0.1 still
    // resumes at 0.2 from the first.
    if (!caretRoutine.IsRunning()) caretRoutine = StartCoroutine(ResumeCaretLater());
}

Engine::Routine CombatKillShotBarExecution::ResumeCaretLater() {
    co_await Engine::WaitForSeconds(timeForStopCarret);
    caretStopped = false;
    if (auto* floating = floatingParameter.Get()) floating->SetPaused(false);
    caretRoutine = {};
}

void CombatKillShotBarExecution::OnReset() {
    active = false;
    // Forgetting the target makes the next run report it again, even if it is the same one.
    target = nullptr;
    if (caretRoutine.IsRunning()) StopCoroutine(caretRoutine);
    caretRoutine = {};
    // A reset during the caret pause would otherwise leave the floating value paused for good.
    if (caretStopped) {
        if (auto* floating = floatingParameter.Get()) floating->SetPaused(false);
    }
    // Cleared only after the check above, which needs it to know whether to resume the floating
    // parameter.
    caretStopped = false;
    if (IAboveHeadKillShotBar* bar = Bar()) bar->Hide();
}

}  // namespace CombatConstructionSystem

/*
 * Runs one combat action, at once or after a delay, on the clients its network rule selects.
 * Execute stores the targets and leads to Run, which decides ownership, sends the execution if
 * required and calls RunBody. RunBody fires onExecute, does the work in OnExecute and then fires
 * onExecuted. Stop clears the targets and the executed mark and cancels the delayed runs.
 */
#include "combat/CombatExecution.h"

#include <exception>

#include "combat/CombatEntity.h"
#include "combat/CombatExecutionWatch.h"
#include "combat/CombatUnit.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace CombatConstructionSystem {

CombatExecution::CombatExecution() = default;

void CombatExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatComponent::Bind(unit, entity);
    // Must follow the base Bind, because running relies on the unit and entity set there.
    if (selfExecuteOnInit) Execute(nullptr, nullptr);
}

void CombatExecution::StoreTargetEntity(CombatEntity* entity) { targetEntity.Set(entity, worldId()); }

void CombatExecution::SetExecutingDelay(float seconds) {
    executingDelay = seconds;
    delayWait = Engine::WaitForSeconds(seconds);
}

CombatEntity* CombatExecution::TargetEntity() const {
    // A missing or vanished target falls back to the block's own entity.
    if (CombatEntity* e = targetEntity.Get(worldId())) return e;
    return GetCombatEntity();
}

CombatUnit* CombatExecution::TargetUnit() const {
    if (CombatUnit* u = targetUnit.Get(worldId())) return u;
    return GetCombatUnit();
}

void CombatExecution::Execute(CombatEntity* entity, CombatUnit* unit) {
    targetEntity.Set(entity, worldId());
    targetUnit.Set(unit, worldId());
    if (executingDelay == 0) {
        Run();
        return;
    }
    if (!delays_) delays_ = std::make_unique<DelayedRuns>();
    uint64_t id = ++delays_->lastId;
    // The slot is stored before the coroutine starts, so that a run finishing at once can remove
    // its own slot and leave no stale handle.
    delays_->routines.emplace_back(id, Engine::RoutineHandle());
    Engine::RoutineHandle h = StartCoroutine(DelayedRun(id));
    for (auto& [rid, handle] : delays_->routines) {
        // Found again by id, because the list may have changed while the coroutine was starting.
        if (rid == id) handle = h;
    }
}

Engine::Routine CombatExecution::DelayedRun(uint64_t id) {
    co_await Engine::WaitForSeconds(delayWait);
    auto& routines = delays_->routines;
    for (auto it = routines.begin(); it != routines.end(); ++it) {
        if (it->first == id) {
            // Removed before Run, so a Stop called from the body cancels only the runs still
            // waiting.
            routines.erase(it);
            break;
        }
    }
    Run();
}

CombatExecution::Ownership CombatExecution::DecideOwnership() const {
    Ownership o;
    CombatUnit* own = GetCombatUnit();
    CombatUnit* target = TargetUnit();
    IDamageDealer* ownOwner = own ? own->NetworkOwner() : nullptr;
    IDamageDealer* targetOwner = target ? target->NetworkOwner() : nullptr;
    // Both sides need a network owner; if either lacks one, the rules treat the execution as
    // purely local.
    o.networked = ownOwner && targetOwner;
    // Owning either the target or the block's own unit is enough.
    o.isOwner = (targetOwner && targetOwner->IsMine()) || (ownOwner && ownOwner->IsMine());
    return o;
}

void CombatExecution::RunBody() {
    // Any step may destroy this block (its unit) at once: stop as soon as it is gone.
    const Engine::Ref<CombatExecution> alive(this);
    // Set before the events fire, because Invoke ignores an execution that is not marked as
    // executed.
    executed = true;
    if (Engine::World* w = gameObject()->world()) {
        if (auto* watch = w->Find<CombatExecutionWatch>()) watch->BodyRan.Raise(*this);
        if (!alive) return;
    }
    onExecute.Invoke(this, nullptr);
    if (!alive) return;
    OnExecute();
    if (!alive) return;
    onExecuted.Invoke(this, nullptr);
}

void CombatExecution::Run() {
    // An exception stops here and is logged, so the caller's remaining executions still get their
    // turn.
    try {
        Log("Executed.");
        Ownership o = DecideOwnership();
        using R = CombatExcecutionNetworkRule;
        bool run = true, send = false, mark = false;
        switch (synchRule) {
            case R::Local: break;
            case R::OnlyOwner: run = !o.networked || o.isOwner; break;
            case R::Synch:
                // Under Synch the owner sends and runs, another networked client does neither, and
                // without a network the body runs with nothing sent.
                run = !o.networked || o.isOwner;
                send = o.networked && o.isOwner;
                break;
            case R::LocalAndSynch: send = o.networked && o.isOwner; break;
            case R::OnlyOthers: run = !o.networked || !o.isOwner; break;
            case R::SynchOnly:
                run = false;
                mark = true;
                break;
        }
        if (mark) {
            // Marks the block without running its body, so events it fires later are not held
            // back.
            executed = true;
            return;
        }
        if (!run) return;
        // Sent before the body runs, since the body may destroy this block.
        if (send) SendSynch();
        RunBody();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Exception on executing: ") + e.what() + " \n ", this);
    }
}

void CombatExecution::SendSynch() {
    if (CombatUnit* unit = GetCombatUnit()) unit->SendExecution(this, {});
}

// Skips the delay, the ownership rules and sending, so running this way never sends the execution
// on again.
void CombatExecution::ExecuteDirect(const Realtime::RealtimeList&) { RunBody(); }

void CombatExecution::Stop() {
    targetUnit.Reset();
    targetEntity.Reset();
    // Silences this block's own events until it runs again.
    executed = false;
    if (delays_) {
        // Taken out of the member first, so that nothing done while stopping can alter the list
        // being walked.
        auto pending = std::move(delays_->routines);
        delays_->routines.clear();
        for (auto& [id, handle] : pending) StopCoroutine(handle);
    }
    OnReset();
}

}  // namespace CombatConstructionSystem

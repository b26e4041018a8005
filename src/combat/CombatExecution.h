#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "combat/CombatComponent.h"
#include "combat/CombatEventExecution.h"
#include "platform/engine/Routine.h"
#include "platform/realtime/RealtimeValue.h"

namespace CombatConstructionSystem {

// Where an execution runs in a networked match.
enum class CombatExcecutionNetworkRule : int32_t {
    Local = 0,
    OnlyOwner = 1,
    Synch = 2,
    LocalAndSynch = 3,
    OnlyOthers = 4,
    SynchOnly = 5,
};

// One action of the kit, with its network rule, delay and before/after events.
class CombatExecution : public CombatComponent {
public:
    CombatExecution();

    CombatExcecutionNetworkRule synchRule = CombatExcecutionNetworkRule::Local;
    bool selfExecuteOnInit = false;
    CombatEventExecution onExecute{"OnExecute"};
    CombatEventExecution onExecuted{"OnExecuted"};

    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    CombatExecution* AsExecution() override { return this; }
    virtual int32_t SynchId() const { return Identifier(); }
    virtual CombatExcecutionNetworkRule DefaultNetworkRule() const { return CombatExcecutionNetworkRule::Local; }
    // The editor reset: presets the rule from the default.
    void Reset() { synchRule = DefaultNetworkRule(); }

    virtual void Execute(CombatEntity* targetEntity, CombatUnit* targetUnit);
    virtual void SendSynch();
    // The receiving side of SendSynch: runs the body with no rule and no delay.
    virtual void ExecuteDirect(const Realtime::RealtimeList& args);
    // Clears the targets and the executed flag, cancels every pending delayed run, then OnReset.
    void Stop();

    CombatEntity* TargetEntity() const;
    CombatUnit* TargetUnit() const;
    bool IsExecuted() const { return executed; }
    float ExecutingDelay() const { return executingDelay; }
    void SetExecutingDelay(float seconds);
    size_t PendingRuns() const { return delays_ ? delays_->routines.size() : 0; }

protected:
    virtual void OnExecute() {}
    virtual void OnReset() {}
    // Sets executed, fires onExecute, runs the body, fires onExecuted.
    void RunBody();
    void SetExecuted(bool on) { executed = on; }
    void StoreTargetEntity(CombatEntity* entity);
    // Whether the execution's own unit (and the target unit) have network owners, and whose.
    struct Ownership {
        bool networked = false;
        bool isOwner = false;
    };
    Ownership DecideOwnership() const;

private:
    void Run();
    Engine::Routine DelayedRun(uint64_t id);

    // The delayed runs in flight; made by the first delayed run, as most executions never wait.
    struct DelayedRuns {
        std::vector<std::pair<uint64_t, Engine::RoutineHandle>> routines;
        uint64_t lastId = 0;
    };

    // Of the execution's own world. Ordered so that the small members share one word.
    CombatLocalRef<CombatEntity> targetEntity;
    CombatLocalRef<CombatUnit> targetUnit;
    std::unique_ptr<DelayedRuns> delays_;
    float executingDelay = 0;
    Engine::WaitForSeconds delayWait{0};
    bool executed = false;
};

}  // namespace CombatConstructionSystem

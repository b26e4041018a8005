/*
 * Covers the executions that steer others: state switching, cycles, counters, timers, calls by
 * combat id, resets and a few utilities. SetUp makes a new unit for each test, and probes wired
 * into the events of the execution under test show which branch it took and how often. Executions
 * present before the unit's Initialize are set up by it, while those made later or one at a time
 * are bound to the unit directly. Time-based expectations are counted in frames, 60 to the second.
 */
#include "CombatFixture.h"
#include "combat/CombatActivationExecuton.h"
#include "combat/CombatBaseCondition.h"
#include "combat/CombatBaseStateExecution.h"
#include "combat/CombatChangeStateSynchExecution.h"
#include "combat/CombatConstBoolGetter.h"
#include "combat/CombatCounterExecution.h"
#include "combat/CombatCycleLogicExecution.h"
#include "combat/CombatEntityInstanceGetter.h"
#include "combat/CombatExecutionAfterSynchExecution.h"
#include "combat/CombatLogExecution.h"
#include "combat/CombatRemoteExecution.h"
#include "combat/CombatResetExecutions.h"
#include "combat/CombatStateControllerExecution.h"
#include "combat/CombatTimerCheckExecution.h"

using namespace CombatTesting;

namespace {

class CombatFlowTest : public CombatTest {
protected:
    void SetUp() override { unit = Make("Unit")->AddComponent<CombatUnit>(); }
    // Builds a state with a single condition that reads a constant getter. The getter comes back
    // through `flag`, so the test can make the condition hold by changing one value.
    CombatBaseStateExecution* State(const std::string& name, int32_t priority, bool first, CombatConstBoolGetter** flag) {
        auto* s = Add<CombatBaseStateExecution>(name, unit->gameObject(), "", nextId++);
        s->stateName = name;
        s->priority = priority;
        s->firstState = first;
        auto* g = Add<CombatConstBoolGetter>(name + "Flag", unit->gameObject());
        auto* c = Add<CombatBaseCondition>(name + "Cond", unit->gameObject());
        c->boolGetter = g;
        s->_conditions.emplace_back(c);
        *flag = g;
        return s;
    }
    CombatUnit* unit = nullptr;
    // Keeps the ids within a test's unit distinct; states and probes draw from the same counter.
    int32_t nextId = 1;
};

TEST_F(CombatFlowTest, StateControllerStartsSwitchesByPriorityOnItsCadence) {
    CombatConstBoolGetter *fa, *fb, *fc;
    auto* a = State("A", 5, true, &fa);
    auto* b = State("B", 1, false, &fb);
    auto* c = State("C", 3, true, &fc);
    auto* enterB = Add<Probe>("EnterB", unit->gameObject(), "", nextId++);
    auto* exitA = Add<Probe>("ExitA", unit->gameObject(), "", nextId++);
    auto* tickA = Add<Probe>("TickA", unit->gameObject(), "", nextId++);
    b->_onEnterStateExecute.emplace_back(enterB);
    a->_onExitStateExecute.emplace_back(exitA);
    a->onExecuted.Add(tickA);
    auto* controller = Add<CombatStateControllerExecution>("Controller", unit->gameObject(), "", nextId++);
    // A and C may start, and A's 5 beats C's 3. Later switches rank the other way round: B's 1
    // beats C's 3.
    controller->_states = {Engine::Ref<CombatBaseStateExecution>(a), b, c};
    unit->Initialize();

    controller->Execute(nullptr, nullptr);
    EXPECT_EQ(controller->CurrentState(), a);  // the highest priority among the first states
    EXPECT_TRUE(tw.HasLine("skr newState A"));
    tw.Step(3);
    EXPECT_EQ(tickA->runs, 3);  // the current state runs every frame

    // Both B and C hold: the lower priority wins, on the first frame that checks.
    while (Engine::Time::frameCount() % 3 != 2) tw.Step(1);
    // The loop above stopped at remainder 2, so that the next frame is one without a check. From
    // frame 5, for example, the first step reaches 6, where nothing is checked, and the second
    // reaches 7, where the switch happens.
    fb->Value = fc->Value = true;
    tw.Step(1);  // frame count a multiple of 3: no check
    EXPECT_EQ(controller->CurrentState(), a);
    tw.Step(1);
    EXPECT_EQ(controller->CurrentState(), b);
    // A switch runs the exit list of the old state and the enter list of the new one, once each.
    EXPECT_EQ(exitA->runs, 1);
    EXPECT_EQ(enterB->runs, 1);

    controller->Stop();
    EXPECT_EQ(controller->CurrentState(), nullptr);
    auto* empty = Add<CombatStateControllerExecution>("Empty", unit->gameObject(), "", nextId++);
    // The unit was initialized before this controller existed, so it has to be bound by hand.
    empty->Bind(unit, nullptr);
    empty->Execute(nullptr, nullptr);  // no states: nothing to run
    tw.Step(3);
    EXPECT_EQ(empty->CurrentState(), nullptr);
}

// `frames` is how long the world is stepped after Execute; `cycles` and `finishes` are the totals
// expected by then.
struct CycleCase {
    const char* name;
    int32_t callCount;
    int frames;
    int cycles, finishes;
};

// A count of zero still gives one cycle and a finish, while -1 never finishes. Cycles without
// delays start inside Execute itself, which is why 10 frames give 11 of them.
TEST_F(CombatFlowTest, CycleFiresItsCountThenFinishes) {
    const CycleCase cases[] = {
        {"zero count", 0, 5, 1, 1},
        {"three", 3, 10, 3, 1},
        {"without end", -1, 10, 11, 0},  // once at start, then once per frame
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* cycle = Add<CombatCycleLogicExecution>("Cycle", unit->gameObject(), "", nextId++);
        auto* each = Add<Probe>("Each", unit->gameObject(), "", nextId++);
        auto* done = Add<Probe>("Done", unit->gameObject(), "", nextId++);
        cycle->callCount = c.callCount;
        cycle->eachCycleExecution.Add(each);
        cycle->finishExecution.Add(done);
        cycle->Bind(unit, nullptr);
        cycle->Execute(nullptr, nullptr);
        tw.Step(c.frames);
        EXPECT_EQ(each->runs, c.cycles);
        EXPECT_EQ(done->runs, c.finishes);
        // Matters most for the endless case, where the two frames stepped next would otherwise add
        // two more cycles.
        cycle->Stop();
        tw.Step(2);
        EXPECT_EQ(each->runs, c.cycles);  // stopped: no more, no finish
        EXPECT_EQ(done->runs, c.finishes);
    }
}

TEST_F(CombatFlowTest, CycleRestartUnlessToldNotTo) {
    auto* cycle = Add<CombatCycleLogicExecution>("Cycle", unit->gameObject(), "", nextId++);
    auto* each = Add<Probe>("Each", unit->gameObject(), "", nextId++);
    auto* done = Add<Probe>("Done", unit->gameObject(), "", nextId++);
    cycle->callCount = 3;
    cycle->firstDelay = 0.5f;
    cycle->timeBetweenCycles = 0.5f;
    cycle->eachCycleExecution.Add(each);
    cycle->finishExecution.Add(done);
    cycle->Bind(unit, nullptr);
    cycle->Execute(nullptr, nullptr);
    tw.Step(31);  // first delay passed: one cycle
    EXPECT_EQ(each->runs, 1);
    cycle->dontRestartIfStarted = true;
    // Ignored because a run is under way. Its cycles fall at about 0.5, 1.0 and 1.5 s, and the 92
    // frames stepped by the next check cover all three.
    cycle->Execute(nullptr, nullptr);
    tw.Step(61);
    EXPECT_EQ(each->runs, 3);
    // This tells the two behaviours apart. A restart at frame 31 would also bring the total to 3,
    // with cycles near frames 61 and 91, but its own third cycle and finish would still lie ahead.
    EXPECT_EQ(done->runs, 1);

    cycle->dontRestartIfStarted = false;
    cycle->Execute(nullptr, nullptr);
    // 75 frames are 1.25 s, enough for the cycles at 0.5 and 1.0 s but not for the third.
    tw.Step(75);
    EXPECT_EQ(each->runs, 3 + 2);
    cycle->Execute(nullptr, nullptr);  // the count starts over
    tw.Step(100);
    EXPECT_EQ(each->runs, 3 + 2 + 3);
    // One finish from the first run and one from the last; the run cut off by the restart never
    // reports a finish.
    EXPECT_EQ(done->runs, 2);
}

// With an end value of 3 and onlyEquals set, calls one and two fail, the third succeeds and the
// fourth fires neither event. Without onlyEquals the fourth succeeds as well.
TEST_F(CombatFlowTest, CounterWithOnlyEqualsFailsSucceedsThenStaysQuiet) {
    auto* counter = Add<CombatCounterExecution>("Counter", unit->gameObject(), "", nextId++);
    std::vector<std::string> trace;
    auto* ok = Add<Probe>("ok", unit->gameObject(), "", nextId++);
    auto* fail = Add<Probe>("fail", unit->gameObject(), "", nextId++);
    ok->trace = fail->trace = &trace;
    counter->OnSuccesCounterEventExecution.Add(ok);
    counter->OnFailCounterEventExecution.Add(fail);
    counter->onlyEquals = true;
    counter->valueForEndCounter.defaultValue = 3;
    unit->Initialize();
    for (int i = 0; i < 4; ++i) counter->Execute(nullptr, nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"fail", "fail", "ok"}));
    float v = 0;
    EXPECT_TRUE(counter->GetCombatParameterValue("CurrentValue", v));
    // The count goes on past the end value even when the call fires no event.
    EXPECT_EQ(v, 4);
    counter->onlyEquals = false;
    // Stop sets the count back; if it stayed at 4, the next four calls would not begin with two
    // fails.
    counter->Stop();
    trace.clear();
    for (int i = 0; i < 4; ++i) counter->Execute(nullptr, nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"fail", "fail", "ok", "ok"}));
}

TEST_F(CombatFlowTest, TimerCheckMeasuresFromItsLastResetThroughResets) {
    auto* timer = Add<CombatTimerCheckExecution>("Timer", unit->gameObject(), "", nextId++);
    auto* in = Add<Probe>("In", unit->gameObject(), "", nextId++);
    auto* out = Add<Probe>("Out", unit->gameObject(), "", nextId++);
    timer->time = 1;
    timer->executionInTimer.Add(in);
    timer->executionOutOfTimer.Add(out);
    auto* reset = Add<CombatResetExecutions>("Reset", unit->gameObject(), "", nextId++);
    // The null entry checks that a reset passes over gaps in its list.
    reset->executions = {Engine::Ref<CombatExecution>(timer), nullptr};
    unit->Initialize();
    timer->Execute(nullptr, nullptr);
    EXPECT_EQ(in->runs + out->runs, 0);  // never reset: nothing
    reset->Execute(nullptr, nullptr);
    tw.Step(30);
    timer->Execute(nullptr, nullptr);
    EXPECT_EQ(in->runs, 1);
    // 70 frames since the reset are about 1.17 s, past the limit of 1. Had the Execute at 0.5 s
    // restarted the measurement, only 0.67 s would have passed and `in` would have fired again.
    tw.Step(40);
    timer->Execute(nullptr, nullptr);
    EXPECT_EQ(out->runs, 1);
}

// Without an entity getter the id is looked up in the unit. With one, the search is confined to
// that entity and does not fall back to the unit, so the last call finds nothing and `inUnit`
// stays at 1.
TEST_F(CombatFlowTest, RemoteExecutionFindsItsTargetByCombatId) {
    auto* entity = Add<CombatEntity>("E", unit->gameObject(), "e");
    auto* inEntity = Add<Probe>("InEntity", entity->gameObject(), "fire", nextId++);
    auto* inUnit = Add<Probe>("InUnit", unit->gameObject(), "boom", nextId++);
    auto* getter = Add<CombatEntityInstanceGetter>("G", unit->gameObject());
    getter->entity = entity;
    auto* remote = Add<CombatRemoteExecution>("Remote", unit->gameObject(), "", nextId++);
    unit->Initialize();
    entity->Activate(nullptr, false, nullptr, nullptr, false);
    remote->executionCombatId = "boom";
    remote->Execute(nullptr, nullptr);
    EXPECT_EQ(inUnit->runs, 1);
    remote->_entityGetter = getter;
    remote->executionCombatId = "fire";
    remote->Execute(nullptr, nullptr);
    EXPECT_EQ(inEntity->runs, 1);
    remote->executionCombatId = "boom";  // not in the entity
    remote->Execute(nullptr, nullptr);
    EXPECT_EQ(inUnit->runs, 1);
}

// Records the order of its body against its events.
class AfterSynch : public CombatExecutionAfterSynchExecution {
public:
    // Must be set before the first run: unlike Probe, the body writes to it without a null check.
    std::vector<std::string>* trace = nullptr;

protected:
    void OnExecute() override { trace->push_back("body"); }
};

// On the owner, Execute runs the body and then onExecute, leaving onExecuted silent. ExecuteDirect
// goes through the usual order and then fires onExecute once more, so that event appears twice.
TEST_F(CombatFlowTest, AfterSynchFiresOnExecuteAfterItsBody) {
    auto* actor = Make("Actor")->AddComponent<FakeActor>();
    std::vector<std::string> trace;
    auto* ex = Add<AfterSynch>("Ex", actor->gameObject(), "", 1);
    // The probes are named after the events they are wired to, because the trace records object
    // names.
    auto* before = Add<Probe>("onExecute", actor->gameObject(), "", 2);
    auto* after = Add<Probe>("onExecuted", actor->gameObject(), "", 3);
    ex->trace = before->trace = after->trace = &trace;
    ex->onExecute.Add(before);
    ex->onExecuted.Add(after);
    ex->synchRule = CombatExcecutionNetworkRule::Synch;
    ex->SetExecutingDelay(5);  // not used
    actor->Initialize();
    // No frame is stepped before the check, so the body has to run at once in spite of the 5 s
    // delay.
    ex->Execute(nullptr, nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"body", "onExecute"}));
    trace.clear();
    ex->ExecuteDirect({});
    EXPECT_EQ(trace, (std::vector<std::string>{"onExecute", "body", "onExecuted", "onExecute"}));
    EXPECT_TRUE(tw.HasLine("RECEIVEDDDDDD"));
    trace.clear();
    // Clears the mark left by the earlier runs; otherwise IsExecuted could not show that the call
    // on the remote copy did nothing.
    ex->Stop();
    actor->mine = false;
    ex->Execute(nullptr, nullptr);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(ex->IsExecuted());
}

TEST_F(CombatFlowTest, UtilitiesLogSwitchObjectsAndSynchFlags) {
    auto* log = Add<CombatLogExecution>("Log", unit->gameObject(), "", 1);
    log->log = "hello";
    auto* activation = Add<CombatActivationExecuton>("Act", unit->gameObject(), "", 2);
    auto* lamp = Make("Lamp");
    // Starts inactive so that Execute has a visible effect; Stop then switches it off again.
    lamp->SetActive(false);
    activation->gameObjects.emplace_back(lamp);
    auto* change = Add<CombatChangeStateSynchExecution>("Change", unit->gameObject(), "", 3);
    auto* streamSynch = Make("S")->AddComponent<CombatEntityStreamSynch>();
    change->combatUnitsStreamSynch.emplace_back(streamSynch);
    unit->Initialize();
    log->Execute(nullptr, nullptr);
    EXPECT_TRUE(tw.HasLine("CombatSystemComponentLog: hello"));
    activation->Execute(nullptr, nullptr);
    EXPECT_TRUE(lamp->activeSelf());
    activation->Stop();
    EXPECT_FALSE(lamp->activeSelf());
    // `stateIsSynch` has not been set yet, and in that state the call stops the stream; setting it
    // to true makes the next call resume it.
    change->Execute(nullptr, nullptr);
    EXPECT_TRUE(streamSynch->IsStopped());
    change->stateIsSynch = true;
    change->Execute(nullptr, nullptr);
    EXPECT_FALSE(streamSynch->IsStopped());
}

}  // namespace

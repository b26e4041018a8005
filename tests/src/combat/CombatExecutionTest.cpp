/*
 * Exercises one combat execution from call to follow-ups: whether its network rule lets it run or
 * send, how delays and Stop act on it, how its events walk their lists, and what is left after a
 * body throws or destroys its own unit. The tests hang probes on a unit, wire them into event
 * lists, then trigger a run and read the counters. Replacements and added executions go through
 * the unit's EventsExecutions once the unit is initialized. Delayed runs happen while the test
 * world is stepped, at 60 frames to the second.
 */
#include <utility>

#include "CombatFixture.h"
#include "platform/engine/Ref.h"
#include "combat/CombatDamageHandlerExecution.h"
#include "combat/CombatEventsExecutionsManager.h"
#include "combat/CombatHandledDamageConvertExecution.h"

using namespace CombatTesting;
using R = CombatExcecutionNetworkRule;

namespace {

class CombatExecutionTest : public CombatTest {};

// Offline is built as a plain CombatUnit, while Owner and Other are FakeActors whose `mine` is
// true or false.
enum class Side { Offline, Owner, Other };

// One rule on one side with its expected result. `executed` is kept apart from `runs` because
// SynchOnly marks the execution as executed although its body never runs.
struct RuleCase {
    R rule;
    Side side;
    int runs, sends;
    bool executed;
};

// Offline, every rule but SynchOnly runs the body. A send is expected just from the owner, under
// Synch and LocalAndSynch.
TEST_F(CombatExecutionTest, NetworkRulesDecideRunSendAndMark) {
    const RuleCase cases[] = {
        {R::Local, Side::Offline, 1, 0, true},         {R::Local, Side::Owner, 1, 0, true},
        {R::Local, Side::Other, 1, 0, true},           {R::OnlyOwner, Side::Offline, 1, 0, true},
        {R::OnlyOwner, Side::Owner, 1, 0, true},       {R::OnlyOwner, Side::Other, 0, 0, false},
        {R::Synch, Side::Offline, 1, 0, true},         {R::Synch, Side::Owner, 1, 1, true},
        {R::Synch, Side::Other, 0, 0, false},          {R::LocalAndSynch, Side::Offline, 1, 0, true},
        {R::LocalAndSynch, Side::Owner, 1, 1, true},   {R::LocalAndSynch, Side::Other, 1, 0, true},
        {R::OnlyOthers, Side::Offline, 1, 0, true},    {R::OnlyOthers, Side::Owner, 0, 0, false},
        {R::OnlyOthers, Side::Other, 1, 0, true},      {R::SynchOnly, Side::Offline, 0, 0, true},
        {R::SynchOnly, Side::Owner, 0, 0, true},       {R::SynchOnly, Side::Other, 0, 0, true},
    };
    // Each case builds its own unit and probes, so the counters start at zero and the ids 1 and 2
    // can be used again.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << static_cast<int>(c.rule) << " side " << static_cast<int>(c.side));
        CombatUnit* unit;
        if (c.side == Side::Offline) {
            unit = Make("Unit")->AddComponent<CombatUnit>();
        } else {
            auto* actor = Make("Unit")->AddComponent<FakeActor>();
            actor->mine = c.side == Side::Owner;
            unit = actor;
        }
        auto* ex = Add<Probe>("Ex", unit->gameObject(), "", 1);
        auto* after = Add<Probe>("After", unit->gameObject(), "", 2);
        ex->synchRule = c.rule;
        ex->onExecuted.Add(after);
        unit->Initialize();
        ex->Execute(nullptr, nullptr);
        EXPECT_EQ(ex->runs, c.runs);
        EXPECT_EQ(ex->sends, c.sends);
        EXPECT_EQ(ex->IsExecuted(), c.executed);
        EXPECT_EQ(after->runs, c.runs);  // follow-ups only after a real run
    }
}

// Pending runs add up instead of replacing one another, so Stop has to drop them all and not just
// the latest.
TEST_F(CombatExecutionTest, StopCancelsEveryPendingDelayedRun) {
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    auto* ex = Add<Probe>("Ex", unit->gameObject(), "", 1);
    ex->SetExecutingDelay(0.5f);
    unit->Initialize();

    ex->Execute(nullptr, nullptr);
    tw.Step(12);  // 0.2 s
    ex->Stop();
    // One more second takes the clock well past the 0.5 s at which the run was due, so zero runs
    // means it was cancelled and not merely late.
    tw.Step(60);
    EXPECT_EQ(ex->runs, 0);
    // The reset hook fires on Stop even though the body never ran.
    EXPECT_EQ(ex->resets, 1);

    ex->Execute(nullptr, nullptr);
    tw.Step(6);
    // The second call comes 0.1 s after the first, while that one is still waiting, which leaves
    // two runs pending.
    ex->Execute(nullptr, nullptr);
    EXPECT_EQ(ex->PendingRuns(), 2u);
    ex->Stop();
    tw.Step(60);
    EXPECT_EQ(ex->runs, 0);
    EXPECT_EQ(ex->PendingRuns(), 0u);

    ex->Execute(nullptr, nullptr);
    tw.Step(6);
    ex->Execute(nullptr, nullptr);
    // The runs are due 0.5 s and 0.6 s after the first call; the 66 frames stepped in total cover
    // both.
    tw.Step(60);
    EXPECT_EQ(ex->runs, 2);  // not stopped: both runs happen
    EXPECT_EQ(ex->PendingRuns(), 0u);
}

// A throwing body costs only its own follow-ups: it stays marked as executed, its onExecuted list
// is skipped, and the caller's walk goes on to the next entry.
TEST_F(CombatExecutionTest, ExceptionInABodyIsLoggedAndContained) {
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    auto* caller = Add<Probe>("Caller", unit->gameObject(), "c", 1);
    auto* bad = Add<Probe>("Bad", unit->gameObject(), "", 2);
    auto* afterBad = Add<Probe>("AfterBad", unit->gameObject(), "", 3);
    auto* next = Add<Probe>("Next", unit->gameObject(), "", 4);
    bad->throwInBody = true;
    bad->onExecuted.Add(afterBad);
    caller->onExecuted.Add(bad);
    caller->onExecuted.Add(next);
    unit->Initialize();
    caller->Execute(nullptr, nullptr);
    // The text between the prefix and the line break is the message of the exception thrown by
    // Probe, so this also checks that the message reaches the log.
    EXPECT_EQ(ErrorsContaining("Exception on executing: probe failed \n "), 1);
    EXPECT_TRUE(bad->IsExecuted());
    EXPECT_EQ(afterBad->runs, 0);
    EXPECT_EQ(next->runs, 1);
}

TEST_F(CombatExecutionTest, EventRunsListedThenReplacementsThenAdded) {
    std::vector<std::string> trace;
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    auto* entity = Add<CombatEntity>("Ent", unit->gameObject(), "ent");
    // The caller sits under the entity while the other probes sit under the unit, so an entity
    // seen by R or Added can only have come from the caller.
    auto* caller = Add<Probe>("Caller", entity->gameObject(), "caller", 1);
    auto* a = Add<Probe>("A", unit->gameObject(), "a", 2);
    auto* b = Add<Probe>("B", unit->gameObject(), "b", 3);
    auto* r = Add<Probe>("R", unit->gameObject(), "r", 4);
    auto* added = Add<Probe>("Added", unit->gameObject(), "added", 5);
    for (auto* p : {caller, a, b, r, added}) p->trace = &trace;
    caller->onExecuted.Add(a);
    // An empty entry must not end the walk: `b`'s place after it is still reached, as R in the
    // trace shows.
    caller->onExecuted.Add(nullptr);
    caller->onExecuted.Add(b);
    unit->Initialize();
    entity->Activate(nullptr, false, nullptr, nullptr, false);
    // Both calls address the event by the caller's combatID and the event's name; the replacement
    // also names the combatID of the listed execution it takes over from.
    unit->EventsExecutions()->SetReplacement("caller", "OnExecuted", "b", r);
    unit->EventsExecutions()->AddExecution("caller", "OnExecuted", added);

    caller->Execute(nullptr, nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"Caller", "A", "R", "Added"}));
    EXPECT_EQ(r->lastTargetEntity, entity);      // replacements get the caller's entity
    EXPECT_EQ(added->lastTargetEntity, entity);  // so do added executions
    EXPECT_EQ(b->runs, 0);
    // ExecutionsFor gives the resolved list: the null entry is dropped, `b` has become `r`, and
    // the added execution is not part of it.
    EXPECT_EQ(caller->onExecuted.ExecutionsFor(caller), (std::vector<CombatExecution*>{a, r}));
    // The log names show the list as wired instead, with an empty string for the null entry and
    // `b` still in place.
    EXPECT_EQ(caller->onExecuted.GetEventExecutionsLogNames(), (std::vector<std::string>{"Probe(a)", "", "Probe(b)"}));

    // A caller that has not run fires nothing.
    trace.clear();
    // Stop takes back the executed mark left by the run above, which is what makes the direct
    // Invoke below do nothing.
    caller->Stop();
    caller->onExecuted.Invoke(caller, nullptr);
    EXPECT_TRUE(trace.empty());
}

// Changes the wiring of the event that runs it.
class Rewirer : public CombatExecution {
public:
    // Either pointer may stay null, and that step is then skipped, so one class serves as both the
    // clearer and the adder.
    CombatEventExecution* list = nullptr;
    CombatExecution* addLater = nullptr;

protected:
    void OnExecute() override {
        // Empties the list while it is being walked, including the entry that led to this very
        // call.
        if (list) list->executionsList.clear();
        if (addLater) GetCombatUnit()->EventsExecutions()->AddExecution("caller", "OnExecuted", addLater);
    }
};

// First call: the clearer empties the list, `listed` still runs, then the adder registers `late`.
// Second call: the list is empty, the adder runs and registers `late` again, and `late` runs once.
TEST_F(CombatExecutionTest, WiringChangedDuringAnEventTakesEffectNextTime) {
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    auto* caller = Add<Probe>("Caller", unit->gameObject(), "caller", 1);
    auto* clearer = Add<Rewirer>("Clearer", unit->gameObject(), "", 2);
    auto* listed = Add<Probe>("Listed", unit->gameObject(), "", 3);
    auto* adder = Add<Rewirer>("Adder", unit->gameObject(), "", 4);
    auto* late = Add<Probe>("Late", unit->gameObject(), "", 5);
    clearer->list = &caller->onExecuted;
    adder->addLater = late;
    caller->onExecuted.Add(clearer);
    caller->onExecuted.Add(listed);
    unit->Initialize();
    // Registered through the manager and not the list, so clearing the list does not remove the
    // adder and it runs in both calls.
    unit->EventsExecutions()->AddExecution("caller", "OnExecuted", adder);

    caller->Execute(nullptr, nullptr);
    EXPECT_EQ(listed->runs, 1);  // the walk used a snapshot of the list
    EXPECT_EQ(late->runs, 0);    // added during the walk of the added set
    caller->Execute(nullptr, nullptr);
    EXPECT_EQ(listed->runs, 1);
    EXPECT_EQ(late->runs, 1);
}

// Adds nothing to its base; it serves as the caller from which the conversion accepts being run.
class Handler : public CombatDamageHandlerExecution {};

TEST_F(CombatExecutionTest, DamageConversionRunsOnlyFromAHandlersHandleDamage) {
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    auto* caller = Add<Probe>("Caller", unit->gameObject(), "c", 1);
    auto* before = Add<Probe>("Before", unit->gameObject(), "", 2);
    auto* convert = Add<CombatHandledDamageConvertExecution>("Convert", unit->gameObject(), "", 3);
    auto* after = Add<Probe>("After", unit->gameObject(), "", 4);
    auto* handler = Add<Handler>("Handler", unit->gameObject(), "h", 5);
    caller->onExecuted.Add(before);
    caller->onExecuted.Add(convert);
    caller->onExecuted.Add(after);
    // A local event, not a member of the handler. The link is made on Invoke, which passes the
    // handler as the caller.
    CombatEventExecution handleDamage("HandleDamage");
    handleDamage.Add(convert);
    handleDamage.Add(after);
    unit->Initialize();

    caller->Execute(nullptr, nullptr);
    EXPECT_EQ(before->runs, 1);
    // The refused conversion ends the walk: `before`, listed ahead of it, has run, while `after`,
    // listed behind it, has not.
    EXPECT_EQ(after->runs, 0);
    EXPECT_FALSE(convert->IsExecuted());
    EXPECT_EQ(ErrorsContaining("CombatHandledDamageConvertExecution can't be called from here"), 1);

    // The handler has to run first, since an event fires nothing for a caller that is not marked
    // as executed.
    handler->Execute(nullptr, nullptr);
    handleDamage.Invoke(handler, nullptr);
    EXPECT_TRUE(convert->IsExecuted());
    EXPECT_EQ(after->runs, 1);
}

TEST_F(CombatExecutionTest, ExecuteDirectRunsWithoutRuleOrDelay) {
    auto* actor = Make("Unit")->AddComponent<FakeActor>();
    actor->mine = false;
    auto* ex = Add<Probe>("Ex", actor->gameObject(), "", 1);
    auto* after = Add<Probe>("After", actor->gameObject(), "", 2);
    ex->synchRule = R::Synch;
    ex->SetExecutingDelay(1);
    ex->onExecuted.Add(after);
    actor->Initialize();
    ex->Execute(nullptr, nullptr);
    // 90 frames are 1.5 s, longer than the 1 s delay, so the zero below comes from the rule and
    // not from a run still waiting.
    tw.Step(90);
    EXPECT_EQ(ex->runs, 0);  // a remote copy does not run a synchronised execution itself
    // No step follows, so the body and its follow-ups must both run inside this call.
    ex->ExecuteDirect({});
    EXPECT_EQ(ex->runs, 1);
    EXPECT_EQ(after->runs, 1);
}

TEST_F(CombatExecutionTest, SelfExecuteOnInitRunsWhenBound) {
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    auto* ex = Add<Probe>("Ex", unit->gameObject(), "", 1);
    // Must be set before Initialize, which here triggers the run without any call to Execute.
    ex->selfExecuteOnInit = true;
    unit->Initialize();
    EXPECT_EQ(ex->runs, 1);
}

// Destroys an object at once when it runs (the test's own pointer, used within the call).
class Destroyer : public CombatExecution {
public:
    Engine::GameObject* victim = nullptr;

protected:
    void OnExecute() override {
        // This block may be among the destroyed: touch nothing of it afterwards.
        Engine::GameObject* target = std::exchange(victim, nullptr);
        if (target) world()->DestroyImmediate(target);
    }
};

// A block that destroys its own unit at once ends the run there: nothing after it reads the freed unit.
TEST_F(CombatExecutionTest, ABlockThatDestroysItsUnitAtOnceEndsTheRun) {
    // OwnBody puts the destroyer inside the unit, so it is destroyed during its own body. In the
    // other two it stays outside and is the first entry of Body's onExecute or onExecuted list, so
    // the unit dies in the middle of that walk.
    enum class Where { OwnBody, OnExecuteEntry, FirstOfAnEventList };
    for (Where where : {Where::OwnBody, Where::OnExecuteEntry, Where::FirstOfAnEventList}) {
        SCOPED_TRACE(static_cast<int>(where));
        Engine::GameObject* unitObject = Make("Unit");
        // Taken before the run, as the raw pointer can't tell afterwards whether the object is
        // still alive.
        const Engine::Ref<Engine::GameObject> unitAlive(unitObject);
        unitObject->AddComponent<CombatUnit>();
        auto* boom = Add<Destroyer>("Boom", where == Where::OwnBody ? unitObject : nullptr);
        boom->victim = unitObject;
        // Has no parent, so it outlives the unit and its counter can still be read after the run.
        auto* after = Add<Probe>("After", nullptr);
        CombatExecution* run = boom;
        if (where != Where::OwnBody) {
            auto* body = Add<Probe>("Body", unitObject);
            auto& list = where == Where::OnExecuteEntry ? body->onExecute : body->onExecuted;
            list.executionsList.push_back(Engine::Ref<CombatExecution>(boom));
            list.executionsList.push_back(Engine::Ref<CombatExecution>(after));
            run = body;
        }
        if (where == Where::OwnBody) boom->onExecuted.executionsList.push_back(Engine::Ref<CombatExecution>(after));
        run->Execute(nullptr, nullptr);
        EXPECT_EQ(after->runs, 0);
        // Proves the destruction took place; without it, a run that never started would also leave
        // `after` at zero.
        EXPECT_FALSE(unitAlive);
    }
}

}  // namespace

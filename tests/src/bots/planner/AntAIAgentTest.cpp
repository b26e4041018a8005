/*
 * Runs a planning agent on a small scenario and watches which state it enters, leaves and
 * executes. The test sets flags on a sense, the sense writes them into the agent's world
 * condition, the planner picks a plan for the goal, and the agent switches to the state of the
 * plan's action. The states count their calls, so a switch can be told from a state that simply
 * went on. The fixture hands over the scenario but leaves Init to the test, which can change
 * settings first.
 */
#include <gtest/gtest.h>

#include "bots/planner/AntAIAgent.h"
#include "bots/planner/AntAIState.h"
#include "bots/planner/ISense.h"
#include "core/tools/SeededRandom.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "support/TestWorld.h"

using namespace Anthill::AI;

namespace {

// Counts the calls from the agent, to tell a state that was entered again from one that was kept.
class CountingState : public AntAIState {
  public:
    int enters = 0, exits = 0, executes = 0;
    void Enter() override { ++enters; }
    void Exit() override { ++exits; }
    void Execute(float, float) override { ++executes; }
};

// Feeds the two flags to the planner and counts how often it was asked, which serves as the number
// of thinks.
class TestSense : public Engine::Behaviour, public ISense {
  public:
    bool stay = false, attack = false;
    int collected = 0;
    void CollectConditions(AntAIAgent& agent, AntAICondition& world) override {
        ++collected;
        // Setting an atom by name alone needs a planner, which this call binds to the condition
        // until EndUpdate.
        world.BeginUpdate(agent.planner);
        world.Set("IsStay", stay);
        world.Set("IsAttack", attack);
        world.EndUpdate();
    }
};

std::shared_ptr<const Engine::Template> StateTemplate(const std::string& name) {
    auto t = std::make_shared<Engine::Template>();
    t->path = "States/" + name;
    // The component type is a string and must match the name under which SetUp registers the
    // class.
    t->root = {{"name", name}, {"components", {{{"type", "CountingState"}}}}};
    return t;
}

// Idle (default) makes the mob stand; Attack, once standing, attacks; Chase shares Attack's state.
// The default goal is to attack.
AntAIScenario MobScenario() {
    AntAIScenario s;
    s.name = "Mob";
    s.conditions.list = {{0, "IsStay"}, {1, "IsAttack"}};
    // Attack and Chase are given this same template object, so three actions lead to two states.
    auto attack = StateTemplate("AttackState");
    AntAIScenario::Action idle;
    idle.name = "Idle";
    idle.isDefault = true;
    idle.cost = 1;
    idle.state = StateTemplate("IdleState");
    idle.post = {{0, true}};
    AntAIScenario::Action hit;
    hit.name = "Attack";
    hit.cost = 1;
    hit.state = attack;
    hit.pre = {{0, true}};
    hit.post = {{1, true}};
    AntAIScenario::Action chase;
    chase.name = "Chase";
    chase.cost = 5;
    chase.state = attack;
    chase.post = {{1, true}};
    s.actions = {idle, hit, chase};
    // From a world where both atoms are false, Idle then Attack costs 1 + 1 = 2 and beats Chase at
    // 5, so the plan starts with Idle. Once IsStay holds, Attack alone costs 1.
    AntAIScenario::Goal goal;
    goal.name = "Kill";
    goal.isDefault = true;
    goal.conditions = {{1, true}};
    s.goals = {goal};
    return s;
}

class AntAIAgentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed seed makes the draws from this generator the same in each run.
        w.world().Get<Core::SeededRandom>() = Core::SeededRandom(5);
        w.world().Registry().Register<CountingState>("CountingState");
        mob = w.world().CreateGameObject("Mob");
        sense = mob->AddComponent<TestSense>();
        agent = mob->AddComponent<AntAIAgent>();
        agent->SetScenario(MobScenario());
    }
    // Gives null when no state has this name, or when the state is of another class.
    CountingState* State(const std::string& name) {
        for (const auto& s : agent->States()) {
            if (s->Name() == name) return dynamic_cast<CountingState*>(s.Get());
        }
        return nullptr;
    }
    // An empty name stands for no current state, so comparisons need no null check.
    std::string Current() { return agent->CurrentState() ? agent->CurrentState()->Name() : ""; }

    Testing::TestWorld w;
    Engine::GameObject* mob = nullptr;
    TestSense* sense = nullptr;
    AntAIAgent* agent = nullptr;
};

}  // namespace

TEST_F(AntAIAgentTest, InitCreatesOneStatePerTemplateAndStartsTheDefault) {
    agent->Init(sense);
    ASSERT_EQ(agent->States().size(), 2u) << "two actions share one state template";
    CountingState* idle = State("IdleState");
    CountingState* attack = State("AttackState");
    ASSERT_TRUE(idle && attack);
    EXPECT_EQ(idle->transform()->parent(), mob->transform());
    EXPECT_EQ(idle->SenseComponent(), sense);
    EXPECT_EQ(Current(), "IdleState");
    EXPECT_TRUE(idle->gameObject()->activeSelf());
    EXPECT_FALSE(attack->gameObject()->activeSelf());
    EXPECT_EQ(idle->enters, 1);
    // Init collects the conditions once by itself; the cadence test therefore counts from the
    // value after Init.
    EXPECT_EQ(sense->collected, 1);
    ASSERT_NE(agent->Goal(), nullptr);
    EXPECT_EQ(agent->Goal()->name, "Kill");
    EXPECT_LE(agent->ThinkTimer(), agent->thinkInterval);
}

TEST_F(AntAIAgentTest, KeepingUnfinishedStatesSwitchesOnlyWhenTheStateFinishesOrIsInterrupted) {
    agent->Init(sense);
    CountingState* idle = State("IdleState");
    // With IsStay true the plan is now Attack, yet the running state has not finished, so it is
    // kept.
    sense->stay = true;
    agent->Think();
    EXPECT_EQ(Current(), "IdleState") << "unfinished: kept whatever the plan says";
    idle->Finish();
    agent->Think();
    EXPECT_EQ(Current(), "AttackState");
    EXPECT_EQ(idle->exits, 1);
    // The same state named again after it finished is left and entered again.
    CountingState* attack = State("AttackState");
    // IsStay still holds and IsAttack does not, so the plan names Attack again. Because the state
    // finished, it is left and entered anew, which makes two enters and one exit.
    attack->Finish();
    agent->Think();
    EXPECT_EQ(attack->enters, 2);
    EXPECT_EQ(attack->exits, 1);
    EXPECT_FALSE(attack->Finished()) << "entering clears the flag";
    // An interruption atom that holds counts as finished.
    attack->Interruptions = {"IsAttack"};
    // The flags now satisfy the goal, so there is nothing left to plan. The state has not called
    // Finish; the interruption atom alone lets the agent leave it.
    sense->stay = false;
    sense->attack = true;
    agent->Think();
    EXPECT_EQ(Current(), "IdleState") << "the goal holds: the default state";
}

TEST_F(AntAIAgentTest, WithoutKeepingAThinkSwitchesOnlyToADifferentState) {
    // Has to be set before Init for the first state to run under this rule too.
    agent->keepUnfinishedState = false;
    agent->Init(sense);
    CountingState* idle = State("IdleState");
    agent->Think();
    EXPECT_EQ(idle->enters, 1) << "the same state goes on without leaving";
    EXPECT_EQ(idle->exits, 0);
    // No Finish is called here: a plan that names another state is enough for the switch.
    sense->stay = true;
    agent->Think();
    EXPECT_EQ(Current(), "AttackState");
    idle->SetAllowInterrupting(false);
    State("AttackState")->SetAllowInterrupting(false);
    // The plan wants Idle again, so without the flag the agent would go back to it.
    sense->stay = false;
    agent->Think();
    EXPECT_EQ(Current(), "AttackState") << "a state that does not allow interrupting stays";
}

TEST_F(AntAIAgentTest, TheAgentThinksOnItsCadenceOnlyWhileTheMatchRuns) {
    agent->Init(sense);
    const int afterInit = sense->collected;
    bool running = false;
    // The hook reads the local by reference, so changing the flag later is enough to start the
    // match.
    AntAIAgent::S().isMatchRunning = [&running] { return running; };
    w.Step(120);
    EXPECT_EQ(sense->collected, afterInit);
    EXPECT_EQ(State("IdleState")->executes, 0);
    running = true;
    w.Step(120);  // two seconds: four thinks
    // The point within the think interval at which the match starts can shift the count by one,
    // hence the tolerance.
    EXPECT_NEAR(sense->collected - afterInit, 4, 1);
    // Execute runs on each of the 120 steps, while thinking happens about four times in the same
    // span.
    EXPECT_EQ(State("IdleState")->executes, 120);
    // With manual updates, stepping the world no longer makes the agent think.
    agent->manualUpdate = true;
    const int before = sense->collected;
    w.Step(60);
    EXPECT_EQ(sense->collected, before);
}

TEST_F(AntAIAgentTest, AnAgentWithoutAScenarioOrAStateStaysIdleAndSaysWhy) {
    auto* bare = w.world().CreateGameObject("Bare")->AddComponent<AntAIAgent>();
    bare->Init(nullptr);
    EXPECT_TRUE(bare->Failed());
    EXPECT_TRUE(w.HasLine("AIAgent `Bare` have no sensors for collection conditions of the world state."));
    EXPECT_TRUE(w.HasLine("Have no specified AI Scenario for `Bare` object."));
    // Running an agent that failed to initialise does nothing and leaves it without a state.
    bare->Execute(1.0f, 1.0f);
    EXPECT_EQ(bare->CurrentState(), nullptr);

    // This object has a sense and a scenario with actions, so the missing default goal is what
    // remains to stop the agent.
    auto* noGoal = w.world().CreateGameObject("NoGoal");
    noGoal->AddComponent<TestSense>();
    auto* second = noGoal->AddComponent<AntAIAgent>();
    AntAIScenario s = MobScenario();
    s.goals.clear();
    second->SetScenario(s);
    second->Init(nullptr);
    EXPECT_TRUE(w.HasLine("Can't find default goal for `NoGoal` AI Agent."));
    EXPECT_TRUE(second->Failed());
}

/*
 * Checks the planner, its conditions, the loading of scenarios and the array helpers. A condition
 * holds values for some atoms and a mask of which atoms it knows; actions carry such conditions as
 * requirements and effects, and the planner searches for the cheapest chain of actions from a
 * world condition to a goal. Atom names become indices within one planner, so a condition has to
 * be built with the planner that will use it.
 */
#include <gtest/gtest.h>

#include "bots/planner/AntAIPlanner.h"
#include "bots/planner/AntAIScenario.h"
#include "bots/planner/AntArray.h"
#include "core/tools/SeededRandom.h"
#include "platform/engine/Json.h"
#include "support/TestWorld.h"

using namespace Anthill::AI;

namespace {

// One action in a test table: its cost, the atoms it requires and the atoms it sets.
struct Step {
    const char* action;
    int cost;
    std::vector<std::pair<const char*, bool>> pre, post;
};

// A planner with these actions (in order), and a condition built from atom values.
struct Fixture {
    AntAIPlanner planner;
    explicit Fixture(const std::vector<Step>& steps) {
        for (const auto& s : steps) {
            // Asking for an unknown name adds the action, so the order of the table becomes the
            // order in the planner, which decides between equal costs.
            planner.GetAction(s.action);
            planner.SetCost(s.action, s.cost);
            for (const auto& [atom, v] : s.pre) planner.Pre(s.action, atom, v);
            for (const auto& [atom, v] : s.post) planner.Post(s.action, atom, v);
        }
    }
    // An atom that no action mentions is added to the planner here, so a table may use names
    // freely within the limit of eight.
    AntAICondition State(const std::vector<std::pair<const char*, bool>>& atoms) {
        AntAICondition c;
        for (const auto& [atom, v] : atoms) c.Set(planner, atom, v);
        return c;
    }
};

}  // namespace

TEST(AntAIPlannerTest, PlansFollowTheCheapestPathAndKeepTheFirstOfEqualOnes) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::pair<const char*, bool>> world, goal;
        bool success;
        std::vector<std::string> plan;
    };
    // In the second case Blast costs 5, while Reload and Shoot cost 1 + 1 = 2, so the longer plan
    // wins although Blast comes first. In the unreachable case Reload can be applied, but Near
    // stays false and blocks Shoot, so a failed plan still holds one step.
    const Case cases[] = {
        {"the goal already holds", {{"Shoot", 1, {}, {{"Dead", true}}}}, {{"Dead", true}}, {{"Dead", true}}, true, {}},
        {"the cheaper of two paths",
         {{"Blast", 5, {}, {{"Dead", true}}},
          {"Reload", 1, {}, {{"Ammo", true}}},
          {"Shoot", 1, {{"Ammo", true}}, {{"Dead", true}}}},
         {{"Ammo", false}, {"Dead", false}},
         {{"Dead", true}},
         true,
         {"Reload", "Shoot"}},
        {"equal costs: the action found first",
         {{"Stab", 2, {}, {{"Dead", true}}}, {"Shoot", 2, {}, {{"Dead", true}}}},
         {{"Dead", false}},
         {{"Dead", true}},
         true,
         {"Stab"}},
        {"an atom the world does not know blocks no precondition",
         {{"Shoot", 1, {{"Ammo", true}}, {{"Dead", true}}}},
         {{"Dead", false}},
         {{"Dead", true}},
         true,
         {"Shoot"}},
        {"nor the goal test", {{"Shoot", 1, {}, {{"Dead", true}}}}, {}, {{"Dead", true}}, true, {}},
        {"unreachable: the steps to the last node examined",
         {{"Reload", 1, {}, {{"Ammo", true}}}, {"Shoot", 1, {{"Ammo", true}, {"Near", true}}, {{"Dead", true}}}},
         {{"Ammo", false}, {"Near", false}, {"Dead", false}},
         {{"Dead", true}},
         false,
         {"Reload"}},
        {"unreachable from the start: no steps", {{"Shoot", 1, {{"Near", true}}, {{"Dead", true}}}},
         {{"Near", false}, {"Dead", false}}, {{"Dead", true}}, false, {}},
    };
    for (const auto& c : cases) {
        Fixture f(c.steps);
        AntAIPlan plan;
        int raised = 0;
        // Detached so that the subscription outlasts this statement and is still there when the
        // plan is made.
        f.planner.EventPlanUpdated.Add([&raised](const AntAIPlan&) { ++raised; }).Detach();
        f.planner.MakePlan(plan, f.State(c.world), f.State(c.goal));
        // Success is compared apart from the steps: an empty plan can mean a goal already met or a
        // goal out of reach.
        EXPECT_EQ(plan.isSuccess, c.success) << c.name;
        EXPECT_EQ(plan.actions, c.plan) << c.name;
        // The event is raised once for a failed plan as well as for a good one.
        EXPECT_EQ(raised, 1) << c.name;
        // Reading one past the last step gives an empty name, so a caller may ask for a next step
        // without checking the count.
        EXPECT_EQ(plan[plan.Count()], "") << c.name;
    }
}

TEST(AntAIPlannerTest, ConditionsMatchOnSharedAtomsAndCountTheGoalsAtomsInTheHeuristic) {
    AntAIPlanner planner;
    AntAICondition world, goal;
    world.Set(planner, "A", true);
    goal.Set(planner, "A", true);
    goal.Set(planner, "B", true);
    // Matching compares the atoms known to both sides. A agrees and B is unknown to the world, so
    // nothing contradicts the goal.
    EXPECT_TRUE(world.Match(goal)) << "B is outside the world's mask";
    EXPECT_EQ(world.Heuristic(goal), 1) << "but counts when the goal wants it true";
    // Once the world knows B, its false value contradicts the goal, and the same comparison fails.
    world.Set(planner, "B", false);
    EXPECT_FALSE(world.Match(goal));
    AntAICondition effect;
    effect.Set(planner, "B", true);
    // Applying the effect changes B and leaves A alone, which makes the world equal to the goal in
    // values and known atoms.
    world.Act(effect);
    EXPECT_TRUE(world.Has(planner, "B"));
    EXPECT_TRUE(world.Equals(goal));
    EXPECT_FALSE(world.Has(planner, "nothing"));
    // Between these two calls an atom can be set by name without passing the planner, and a new
    // name such as C is added.
    world.BeginUpdate(planner);
    EXPECT_TRUE(world.Set("C", true));
    world.EndUpdate();
    EXPECT_FALSE(world.Set("C", false)) << "no planner bound";
}

TEST(AntAIPlannerTest, ANinthAtomOrActionIsNotHadAndNegativeCostsAreRefused) {
    AntAIPlanner planner;
    // Indices are handed out in order from 0 to 7, which uses up all eight places for atoms and
    // for actions.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(planner.GetAtomIndex("a" + std::to_string(i)), i);
        EXPECT_NE(planner.GetAction("act" + std::to_string(i)), nullptr);
    }
    EXPECT_EQ(planner.GetAtomIndex("a8"), -1);
    AntAICondition c;
    // The refusal passes through to callers: an atom without an index cannot be set, and an action
    // that could not be added takes no conditions.
    EXPECT_FALSE(c.Set(planner, "a8", true));
    EXPECT_FALSE(c.Set(8, true));
    EXPECT_FALSE(c.GetMask(8));
    EXPECT_EQ(planner.GetAction("act8"), nullptr);
    EXPECT_FALSE(planner.Pre("act8", "a0", true));
    EXPECT_FALSE(planner.Post("act0", "a8", true));
    EXPECT_FALSE(planner.SetCost("act0", -1));
    // The refused value leaves the cost at its default of 1.
    EXPECT_EQ(planner.FindAction("act0")->cost, 1);

    // A scenario's negative cost is kept and logged; plans are refused rather than run in circles.
    Testing::TestWorld w;
    // Drop costs -2 and Pick costs 1, so one round of both lowers the total by 1. A cheapest path
    // search would find each further round better than the last.
    AntAIScenario s;
    s.name = "Loop";
    s.conditions.list = {{0, "Ammo"}};
    AntAIScenario::Action drop;
    drop.name = "Drop";
    drop.cost = -2;
    drop.post = {{0, false}};
    AntAIScenario::Action pick;
    pick.name = "Pick";
    pick.cost = 1;
    pick.post = {{0, true}};
    s.actions = {drop, pick};
    AntAIPlanner looped;
    // Loading a scenario does not refuse the cost as SetCost does, so the guard has to act when
    // the plan is made.
    looped.LoadScenario(s);
    AntAIPlan plan;
    // A leftover step shows that a refused plan is emptied and not just marked as failed.
    plan.actions = {"stale"};
    AntAICondition world, goal;
    world.Set(looped, "Ammo", false);
    goal.Set(looped, "Ammo", true);
    looped.MakePlan(plan, world, goal);
    EXPECT_FALSE(plan.isSuccess);
    EXPECT_EQ(plan.Count(), 0);
    EXPECT_TRUE(w.HasLineContaining("negative cost"));
}

TEST(AntAIPlannerTest, AScenarioGivesAtomsActionsGoalsAndDefaultsAndSkipsWhatDoesNotFit) {
    Testing::TestWorld w;
    // The ids leave a gap between 1 and 5, and Attack has an effect on id 9, which the list does
    // not contain.
    Engine::Json doc = Engine::Json::parse(R"({
      "conditions": {"list": [{"id": 0, "name": "IsStay"}, {"id": 1, "name": "IsAttack"}, {"id": 5, "name": "IsKilled"}]},
      "actions": [
        {"name": "Idle", "isDefault": true, "cost": 1, "post": [{"id": 0, "value": true}]},
        {"name": "Attack", "cost": 2, "pre": [{"id": 0, "value": true}], "post": [{"id": 1, "value": true}, {"id": 9, "value": true}]}
      ],
      "goals": [{"name": "Kill", "isDefault": true, "conditions": [{"id": 1, "value": true}]}]
    })");
    AntAIScenario s = AntAIScenario::FromJson("MobScenario", doc);
    // The result is the id from the document, not the place in the list, which would be 2.
    EXPECT_EQ(s.conditions.GetIndex("IsKilled"), 5);
    EXPECT_EQ(s.conditions.GetName(9), std::nullopt);
    EXPECT_EQ(s.conditions[3], nullptr);
    AntAIPlanner planner;
    planner.LoadScenario(s);
    EXPECT_EQ(planner.scenarioName, "MobScenario");
    ASSERT_NE(planner.GetDefaultAction(), nullptr);
    EXPECT_EQ(planner.GetDefaultAction()->name, "Idle");
    ASSERT_NE(planner.GetDefaultGoal(), nullptr);
    EXPECT_EQ(planner.GetDefaultGoal()->name, "Kill");
    EXPECT_EQ(planner.FindAction("Attack")->cost, 2);
    // The unknown atom is logged and left out; the rest of Attack is kept, as the plan below
    // relies on it.
    EXPECT_TRUE(w.HasLineContaining("atom 9 of \"Attack\""));
    AntAIPlan plan;
    AntAICondition world;
    // With IsStay known to be false, Attack is blocked until Idle has set it. Had the atom been
    // left unknown, it would not block.
    world.Set(planner, "IsStay", false);
    world.Set(planner, "IsAttack", false);
    planner.MakePlan(plan, world, *planner.GetDefaultGoal());
    EXPECT_TRUE(plan.isSuccess);
    EXPECT_EQ(plan.actions, (std::vector<std::string>{"Idle", "Attack"}));

    // Clearing empties the atoms and actions, but the default goal can still be fetched
    // afterwards.
    planner.Clear();
    EXPECT_TRUE(planner.atoms.empty());
    EXPECT_TRUE(planner.Actions().empty());
    EXPECT_NE(planner.GetDefaultGoal(), nullptr) << "goals stay";
}

TEST(AntArrayTest, SwapAndPopOutOfRangeChangeNothingAndShuffleKeepsTheElements) {
    Testing::TestWorld w;
    // Shuffle and the random picks draw from the world's generator, so a world with a fixed seed
    // is needed.
    w.world().Get<Core::SeededRandom>() = Core::SeededRandom(3);
    std::vector<int> a{1, 2, 3};
    AntArray::Swap(a, 1, 1);
    // Index 3 is one past the end of three elements and -1 is before the start; in both cases
    // nothing is swapped.
    AntArray::Swap(a, 0, 3);
    AntArray::Swap(a, -1, 0);
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));
    AntArray::Swap(a, 0, 2);
    EXPECT_EQ(a, (std::vector<int>{3, 2, 1}));
    // An index out of range gives an empty optional, so a caller can tell it from an element with
    // any value.
    EXPECT_EQ(AntArray::Pop(a, 3), std::nullopt);
    EXPECT_EQ(a.size(), 3u);
    // Removes the element and returns it: the 2 comes out and its neighbours close up.
    EXPECT_EQ(AntArray::Pop(a, 1), 2);
    EXPECT_EQ(a, (std::vector<int>{3, 1}));
    EXPECT_EQ(AntArray::PopLast(a), 1);
    EXPECT_EQ(AntArray::PopFirst(a), 3);
    EXPECT_EQ(AntArray::PopFirst(a), std::nullopt);
    EXPECT_EQ(AntArray::First(a), std::nullopt);
    EXPECT_EQ(AntArray::GetRandom(a), std::nullopt);
    std::vector<int> b{1, 2, 3, 4, 5, 6};
    AntArray::Shuffle(b);
    // The order after a shuffle is not fixed by the test, so a sorted copy is compared to show
    // that nothing was lost or doubled.
    std::vector<int> sorted = b;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(AntArray::Add(b, 7).size(), 7u);
    EXPECT_TRUE(AntArray::Contains(b, 4));
    // The draws check that both bounds are respected; they do not require that either end turns
    // up.
    for (int i = 0; i < 50; ++i) {
        const int r = AntArray::RandomRangeInt(2, 4);
        EXPECT_GE(r, 2);
        EXPECT_LE(r, 4);
    }
}

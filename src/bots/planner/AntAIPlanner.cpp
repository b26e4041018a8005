/*
 * Keeps the tables of atoms, actions and goals, fills them from a scenario, and searches them for
 * a plan. MakePlan expands world states from an open list into a closed list, and BuildPlan then
 * walks the closed list backwards to write out the actions. Both lists are members that are
 * emptied at the start of the next search, so they can be read after it. Atom indexes tie
 * everything together, since conditions store only positions in the atom table.
 */
#include "bots/planner/AntAIPlanner.h"

#include <algorithm>

#include "bots/planner/AntAIScenario.h"
#include "platform/engine/Debug.h"

namespace Anthill::AI {

namespace {
constexpr const char* kTag = "[AntAIPlanner] ";
}

// The index returned is the atom's slot in every condition set through this planner, so entries
// must keep their order while such conditions are in use.
int AntAIPlanner::GetAtomIndex(const std::string& name) {
    auto it = std::find(atoms.begin(), atoms.end(), name);
    if (it != atoms.end()) return static_cast<int>(it - atoms.begin());
    if (static_cast<int>(atoms.size()) >= MAX_ATOMS) return -1;
    atoms.push_back(name);
    return static_cast<int>(atoms.size()) - 1;
}

AntAIAction* AntAIPlanner::FindAction(const std::string& name) const {
    for (const auto& a : actions_) {
        if (a->name == name) return a.get();
    }
    return nullptr;
}

AntAIAction* AntAIPlanner::GetAction(const std::string& name) {
    if (AntAIAction* a = FindAction(name)) return a;
    if (static_cast<int>(actions_.size()) >= MAX_ACTIONS) return nullptr;
    // Actions are held by pointer, so an address handed out earlier stays valid when the vector
    // grows.
    actions_.push_back(std::make_unique<AntAIAction>(name, 1));
    return actions_.back().get();
}

AntAICondition* AntAIPlanner::FindGoal(const std::string& name) const {
    for (const auto& g : goals_) {
        if (g->name == name) return g.get();
    }
    return nullptr;
}

AntAICondition* AntAIPlanner::GetGoal(const std::string& name) {
    if (AntAICondition* g = FindGoal(name)) return g;
    // Goals have no upper limit, unlike atoms and actions.
    goals_.push_back(std::make_unique<AntAICondition>());
    goals_.back()->name = name;
    return goals_.back().get();
}

bool AntAIPlanner::Pre(const std::string& action, const std::string& atom, bool value) {
    AntAIAction* a = GetAction(action);
    const int i = GetAtomIndex(atom);
    // Both lookups have already run here, so the action may have been created even when there was
    // no room for the atom and the result is false.
    return a && i >= 0 && a->pre.Set(i, value);
}

bool AntAIPlanner::Post(const std::string& action, const std::string& atom, bool value) {
    AntAIAction* a = GetAction(action);
    const int i = GetAtomIndex(atom);
    return a && i >= 0 && a->post.Set(i, value);
}

bool AntAIPlanner::SetCost(const std::string& action, int cost) {
    if (cost < 0) {
        Engine::Debug::LogError(std::string(kTag) + "negative cost refused for \"" + action + "\"");
        return false;
    }
    AntAIAction* a = GetAction(action);
    if (!a) return false;
    a->cost = cost;
    return true;
}

// Null while the index is -1 or lies past the end, as it does once Clear has emptied the actions.
AntAIAction* AntAIPlanner::GetDefaultAction() const {
    return defaultActionIndex >= 0 && defaultActionIndex < static_cast<int>(actions_.size())
               ? actions_[static_cast<size_t>(defaultActionIndex)].get()
               : nullptr;
}

AntAICondition* AntAIPlanner::GetDefaultGoal() const {
    return defaultGoalIndex >= 0 && defaultGoalIndex < static_cast<int>(goals_.size())
               ? goals_[static_cast<size_t>(defaultGoalIndex)].get()
               : nullptr;
}

// Destroys the actions, so pointers obtained from GetAction or FindAction must not be used
// afterwards.
void AntAIPlanner::Clear() {
    atoms.clear();
    actions_.clear();
}

// Adds to what the planner already holds: an action or goal with a known name is reused, its
// listed atoms are set over the old ones, and atoms not listed keep their earlier setting.
void AntAIPlanner::LoadScenario(const AntAIScenario& scenario) {
    scenarioName = scenario.name;
    auto setAtoms = [&](AntAICondition& condition, const std::vector<AntAIScenario::Item>& items, const std::string& owner) {
        for (const auto& item : items) {
            const auto atom = scenario.conditions.GetName(item.id);
            // An id without a name becomes -1, the same as a full atom table, so the one failed
            // Set below reports both cases.
            const int index = atom ? GetAtomIndex(*atom) : -1;
            if (!condition.Set(index, item.value)) {
                Engine::Debug::LogError(std::string(kTag) + "\"" + scenario.name + "\": atom " +
                                        std::to_string(item.id) + " of \"" + owner + "\" is unknown or past " +
                                        std::to_string(MAX_ATOMS) + " atoms; skipped");
            }
        }
    };
    for (const auto& sa : scenario.actions) {
        AntAIAction* action = GetAction(sa.name);
        if (!action) {
            Engine::Debug::LogError(std::string(kTag) + "\"" + scenario.name + "\": action \"" + sa.name + "\" past " +
                                    std::to_string(MAX_ACTIONS) + " actions; skipped");
            continue;
        }
        action->SetState(sa.state);
        // Stored even when negative; the check at the top of MakePlan is what keeps such a cost
        // out of the search.
        action->cost = sa.cost;
        if (sa.cost < 0) {
            Engine::Debug::LogError(std::string(kTag) + "\"" + scenario.name + "\": action \"" + sa.name +
                                    "\" has a negative cost; its plans are refused");
        }
        setAtoms(action->pre, sa.pre, sa.name);
        setAtoms(action->post, sa.post, sa.name);
        if (sa.isDefault) defaultActionIndex = static_cast<int>(actions_.size()) - 1;
    }
    for (const auto& sg : scenario.goals) {
        AntAICondition* goal = GetGoal(sg.name);
        setAtoms(*goal, sg.conditions, sg.name);
        if (sg.isDefault) defaultGoalIndex = static_cast<int>(goals_.size()) - 1;
    }
}

// Compares values only, so two states that differ just in their masks count as the same node.
int AntAIPlanner::FindNodeIndex(const std::vector<AntAINode>& list, const AntAICondition& world) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].world.Equals(world)) return static_cast<int>(i);
    }
    return -1;
}

// Follows parents back to the start, inserting each action at the front. For a path start, A, B it
// inserts B, then A, and the plan reads A, B. It leaves isSuccess alone; MakePlan sets that.
void AntAIPlanner::BuildPlan(AntAIPlan& plan, const AntAINode& from) const {
    plan.Reset();
    const AntAINode* node = &from;
    // Each step goes to a closed node; more steps than closed nodes would be a cycle.
    for (size_t steps = 0; node && node->parent && steps <= closedList_.size(); ++steps) {
        plan.Insert(node->action);
        if (closedList_.empty()) break;
        // A node stores its parent's world rather than a position, because erasing from the closed
        // list shifts positions.
        const int i = FindNodeIndex(closedList_, *node->parent);
        node = &closedList_[i >= 0 ? static_cast<size_t>(i) : 0];
    }
}

void AntAIPlanner::MakePlan(AntAIPlan& plan, const AntAICondition& world, const AntAICondition& goal) {
    openList_.clear();
    closedList_.clear();
    // Checked on each call because costs can be changed directly on an action, past SetCost. With
    // a negative cost a loop of actions would keep getting cheaper and states would be reopened
    // endlessly.
    if (std::any_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->cost < 0; })) {
        Engine::Debug::LogError(std::string(kTag) + "\"" + scenarioName + "\": an action has a negative cost; no plan");
        plan.Reset();
        plan.isSuccess = false;
        EventPlanUpdated.Raise(plan);
        return;
    }
    AntAINode start;
    const int h = world.Heuristic(goal);
    start.Set(std::nullopt, world, std::string(), h, 0, h);
    openList_.push_back(start);
    AntAINode last = start;
    bool success = false;
    while (!openList_.empty()) {
        size_t best = 0;
        for (size_t i = 1; i < openList_.size(); ++i) {
            // Strictly less, so on a tie the entry nearest the front wins: sums 4, 3, 3 pick the
            // second.
            if (openList_[i].sum < openList_[best].sum) best = i;
        }
        // A copy, since the erase below and the later push_back calls would invalidate a reference
        // into the list.
        AntAINode node = openList_[best];
        openList_.erase(openList_.begin() + static_cast<std::ptrdiff_t>(best));
        last = node;
        // The goal is tested when a node is taken out, not when it is added, so a cheaper path
        // still waiting in the open list can win first.
        if (node.world.Match(goal)) {
            BuildPlan(plan, node);
            success = true;
            break;
        }
        closedList_.push_back(node);
        for (const auto& action : actions_) {
            if (!action->pre.Match(node.world)) continue;
            AntAICondition next = node.world;
            next.Act(action->post);
            const int cost = node.cost + action->cost;
            // A state sits in at most one of the two lists, and a new path replaces the stored one
            // only if it costs less. With a stored cost of 5, a path of 3 removes the old entry
            // and adds a new one, while a path of 5 is dropped.
            int i = FindNodeIndex(openList_, next);
            int j = FindNodeIndex(closedList_, next);
            if (i >= 0 && cost < openList_[static_cast<size_t>(i)].cost) {
                openList_.erase(openList_.begin() + i);
                i = -1;
            }
            if (j >= 0) {
                // Also ends loops of zero cost: an action that changes no value leads back to the
                // node just closed, at no lower cost, and is skipped.
                if (cost >= closedList_[static_cast<size_t>(j)].cost) continue;
                closedList_.erase(closedList_.begin() + j);
                j = -1;
            }
            if (i == -1 && j == -1) {
                AntAINode child;
                const int heuristic = next.Heuristic(goal);
                child.Set(node.world, next, action->name, heuristic, cost, cost + heuristic);
                openList_.push_back(std::move(child));
            }
        }
    }
    // Without success the plan holds the path to the last node expanded, which may be empty, so
    // callers must look at isSuccess before trusting the actions.
    if (!success) BuildPlan(plan, last);
    plan.isSuccess = success;
    // Raised after isSuccess is set, so listeners get the finished result, failed or not.
    EventPlanUpdated.Raise(plan);
}

}  // namespace Anthill::AI

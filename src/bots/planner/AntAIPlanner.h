#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bots/planner/AntAIAction.h"
#include "bots/planner/AntAICondition.h"
#include "bots/planner/AntAINode.h"
#include "bots/planner/AntAIPlan.h"
#include "platform/engine/Event.h"

namespace Anthill::AI {

class AntAIScenario;

// Finds, for a world state and a goal, the cheapest sequence of actions whose effects reach the
// goal: an A* search over conditions of at most 8 atoms. Equal costs keep the path found first.
class AntAIPlanner {
  public:
    static constexpr int MAX_ATOMS = AntAICondition::kAtoms;
    static constexpr int MAX_ACTIONS = 8;

    Engine::Event<const AntAIPlan&> EventPlanUpdated;
    std::vector<std::string> atoms;
    std::string scenarioName;
    int defaultActionIndex = -1;
    int defaultGoalIndex = -1;

    // The atom's index; a new name is added while there is room, else -1.
    int GetAtomIndex(const std::string& name);
    // Created with cost 1 when missing and there is room; none otherwise.
    AntAIAction* GetAction(const std::string& name);
    AntAIAction* FindAction(const std::string& name) const;
    AntAICondition* GetGoal(const std::string& name);
    AntAICondition* FindGoal(const std::string& name) const;
    bool Pre(const std::string& action, const std::string& atom, bool value);
    bool Post(const std::string& action, const std::string& atom, bool value);
    // A negative cost is refused: it would let a search run in circles.
    bool SetCost(const std::string& action, int cost);
    AntAIAction* GetDefaultAction() const;
    AntAICondition* GetDefaultGoal() const;
    const std::vector<std::unique_ptr<AntAIAction>>& Actions() const { return actions_; }
    const std::vector<std::unique_ptr<AntAICondition>>& Goals() const { return goals_; }

    void LoadScenario(const AntAIScenario& scenario);
    void MakePlan(AntAIPlan& plan, const AntAICondition& world, const AntAICondition& goal);
    // Empties the atoms and actions; goals and the default indexes stay.
    void Clear();

    static int FindNodeIndex(const std::vector<AntAINode>& list, const AntAICondition& world);
    void BuildPlan(AntAIPlan& plan, const AntAINode& node) const;
    static std::vector<AntAIAction*> EmptyActionList(const AntAICondition&) { return {}; }

    const std::vector<AntAINode>& OpenList() const { return openList_; }
    const std::vector<AntAINode>& ClosedList() const { return closedList_; }

  private:
    std::vector<std::unique_ptr<AntAIAction>> actions_;
    std::vector<std::unique_ptr<AntAICondition>> goals_;
    std::vector<AntAINode> openList_;
    std::vector<AntAINode> closedList_;
};

}  // namespace Anthill::AI

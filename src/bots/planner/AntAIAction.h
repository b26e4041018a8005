#pragma once
#include <memory>
#include <string>

#include "bots/planner/AntAICondition.h"

namespace Engine {
struct Template;
}

namespace Anthill::AI {

// An action of the planner: its cost, preconditions, effects and the template of the state that
// carries it out.
class AntAIAction {
  public:
    AntAIAction(std::string actionName, int actionCost) : cost(actionCost), name(std::move(actionName)) {}

    int cost = 1;
    std::string name;
    std::string stateName;
    AntAICondition pre;
    AntAICondition post;

    const std::shared_ptr<const Engine::Template>& State() const { return stateTemplate_; }
    // Also names the state after the template (the empty string for none).
    void SetState(std::shared_ptr<const Engine::Template> state);

  private:
    std::shared_ptr<const Engine::Template> stateTemplate_;
};

}  // namespace Anthill::AI

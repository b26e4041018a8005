#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bots/planner/AntAICondition.h"
#include "bots/planner/AntAIPlan.h"
#include "bots/planner/AntAIPlanner.h"
#include "bots/planner/AntAIScenario.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Anthill::AI {

class AntAIState;

// Drives a mob with the planner: at every think its senses write the world state, the planner
// finds the cheapest plan to the goal, and the state of the plan's first action runs. After a
// failed set-up check (no scenario, a state missing) the agent stays idle, logged.
class AntAIAgent : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        // The match is running (the game-mode controller); unset: it is not.
        std::function<bool()> isMatchRunning;
    };
    static Statics& S();

    bool manualUpdate = false;
    float thinkInterval = 0.5f;
    bool keepUnfinishedState = true;
    AntAIPlanner planner;
    AntAICondition worldState;
    AntAIPlan currentPlan;

    void SetScenario(AntAIScenario s) {
        scenario_ = std::move(s);
        hasScenario_ = true;
    }
    bool HasScenario() const { return hasScenario_; }
    // A set-up check failed: the agent stays idle.
    bool Failed() const { return failed_; }

    // Once, from the mob's set-up; `mobSense` is given to every state.
    void Init(Engine::Component* mobSense);
    void Update() override;
    void Execute(float deltaTime, float timeScale);
    void Think();
    void SetDefaultState();
    void SetDefaultGoal();
    void SetGoal(const std::string& name);
    const AntAICondition* Goal() const { return goal_; }
    bool HasState(const std::string& name) const;
    AntAIState* CurrentState() const;
    const std::vector<Engine::Ref<AntAIState>>& States() const { return states_; }
    float ThinkTimer() const { return thinkTimer_; }

  private:
    std::string SelectNewState(const AntAICondition& world);
    void SetState(const std::string& name, bool force);
    AntAIState* FindState(const std::string& name) const;
    void Fail(const std::string& message);

    AntAIScenario scenario_;
    bool hasScenario_ = false;
    std::vector<Engine::Ref<AntAIState>> states_;
    Engine::Ref<AntAIState> currentState_;
    // A goal of the planner (it owns them for its life).
    const AntAICondition* goal_ = nullptr;
    std::vector<Engine::Ref<Engine::Component>> senses_;
    float thinkTimer_ = 0;
    bool failed_ = false;
};

}  // namespace Anthill::AI

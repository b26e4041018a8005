#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Anthill::AI {

class AntAIAgent;
class AntAICondition;
class ISense;

// A state an agent runs for a plan's action: a component on an instantiated state template; only
// the running state's object is active.
class AntAIState : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<std::string> Interruptions;

    void Awake() override;

    virtual void Create(Engine::GameObject& agentObject, Engine::Component* sense);
    virtual void Destroy(Engine::GameObject&) {}
    virtual void Enter() {}
    virtual void Execute(float deltaTime, float timeScale) { (void)deltaTime, (void)timeScale; }
    virtual void Exit() {}
    virtual bool IsFinished(AntAIAgent& agent, const AntAICondition& worldState);
    virtual bool AllowInterrupting() const { return allowInterrupting_; }
    virtual void SetAllowInterrupting(bool on) { allowInterrupting_ = on; }

    // Some interruption atom is true in the world state.
    bool OverlapInterrupts(AntAIAgent& agent, const AntAICondition& worldState);
    void Finish() { finished_ = true; }
    void Reset() { finished_ = false; }
    bool Finished() const { return finished_; }
    const std::string& Name() const { return stateName_; }
    // The sense given at creation (the mob's), or none.
    ISense* Sense() const;
    Engine::Component* SenseComponent() const { return sense_.Get(); }

  private:
    std::string stateName_;
    Engine::Ref<Engine::Component> sense_;
    bool finished_ = false;
    bool allowInterrupting_ = true;
};

}  // namespace Anthill::AI

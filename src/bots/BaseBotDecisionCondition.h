#pragma once
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace BotAI {

class BaseBotAIController;

// A condition a level places for bots (a trap-button trigger tests its list); the base holds.
class BaseBotDecisionCondition : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);
    virtual bool Check(BaseBotAIController* controller) {
        (void)controller;
        return true;
    }
};

}  // namespace BotAI

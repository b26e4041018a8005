#pragma once
#include "bots/BaseBotDynamicObstacle.h"
#include "platform/engine/Routine.h"

namespace BotAI {

// The obstacle of an active trap: once switched on it carves only after every bot has left.
class ActiveBotDynamicObstacle : public BaseBotDynamicObstacle {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    void SetActive(bool active) override;

  private:
    Engine::Routine CarveWhenEmpty();
    Engine::RoutineHandle carveRoutine_;
};

}  // namespace BotAI

#pragma once
#include "bots/BaseBotDynamicObstacle.h"
#include "platform/engine/Routine.h"

namespace BotAI {

// The obstacle of an automatic trap or door. Plain: carves for 5 s after each bot enters while the
// trap is active. Reversed: carves from the start, stops when a bot enters and carves again once
// the last one has left.
class PassiveBotDynamicObstacle : public BaseBotDynamicObstacle {
  public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr float kCarveSeconds = 5.0f;

    bool reverse = false;

    void Start() override;
    void SetActive(bool active) override;
    bool OnBotEnter(PlayerBaseEntity* entity) override;
    bool OnBotExit(PlayerBaseEntity* entity) override;

  private:
    Engine::Routine StopCarvingLater();
    Engine::RoutineHandle carveRoutine_;
};

}  // namespace BotAI

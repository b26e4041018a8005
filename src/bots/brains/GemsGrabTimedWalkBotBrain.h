#pragma once
#include "bots/brains/GemsGrabWalkToTargetBotBrain.h"
#include "platform/engine/Ref.h"

namespace BotAI {

class GemsGrabBotAIController;

// Walks to the controller's target position for the chase time, following it as it moves.
class GemsGrabTimedWalkBotBrain : public GemsGrabWalkToTargetBotBrain {
  public:
    explicit GemsGrabTimedWalkBotBrain(BaseBotAIController& controller) { InitOnce(controller); }

    GemsGrabBotAIController* GemsGrabController() const { return gemsGrabController_.Get(); }

    void Bind(BaseBotAIController& controller) override;
    void Activate(BaseBotAIController& controller) override;
    void Tick() override;

  private:
    Engine::Ref<GemsGrabBotAIController> gemsGrabController_;
};

}  // namespace BotAI

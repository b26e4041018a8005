#pragma once
#include "bots/BotBrain.h"

namespace BotAI {

// Heads for the controller's target position every frame.
class GemsGrabFollowTargetBotBrain : public BotBrain {
  public:
    explicit GemsGrabFollowTargetBotBrain(BaseBotAIController& controller) { InitOnce(controller); }
    void Activate(BaseBotAIController& controller) override;
    void Tick() override;
};

}  // namespace BotAI

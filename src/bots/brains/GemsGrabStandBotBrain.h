#pragma once
#include "bots/BotBrain.h"

namespace BotAI {

// A gem-grab brain that stands still: walking stopped and the navigation agent switched off.
class GemsGrabStandBotBrain : public BotBrain {
  public:
    explicit GemsGrabStandBotBrain(BaseBotAIController& controller) { InitOnce(controller); }
    void Activate(BaseBotAIController& controller) override;

  protected:
    GemsGrabStandBotBrain() = default;
};

}  // namespace BotAI

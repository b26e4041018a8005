#pragma once
#include "bots/BotBrain.h"

namespace BotAI {

// A gem-grab brain that walks away once; the base retreat goes nowhere.
class GemsGrabRetreatBotBrain : public BotBrain {
  public:
    explicit GemsGrabRetreatBotBrain(BaseBotAIController& controller) { InitOnce(controller); }

    bool Retreated = false;

    void Activate(BaseBotAIController& controller) override;
    virtual void Retreat() {}

  protected:
    GemsGrabRetreatBotBrain() = default;
};

}  // namespace BotAI

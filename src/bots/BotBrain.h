#pragma once

namespace BotAI {

class BaseBotAIController;

// The decisions of a bot (one brain per mode). Only the controller's calls into it are given here;
// the brains themselves plug in through the controller's `createBrain` link.
class BotBrain {
  public:
    virtual ~BotBrain() = default;
    virtual void Activate(BaseBotAIController& controller) = 0;
    virtual void Deactivate() = 0;
    virtual void Tick() = 0;
};

}  // namespace BotAI

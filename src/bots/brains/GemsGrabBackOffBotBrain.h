#pragma once
#include "bots/brains/GemsGrabRetreatBotBrain.h"
#include "platform/engine/Ref.h"

namespace BotAI {

class GemsGrabBotAIController;

// Backs off once from the aim target, a retreat distance away.
class GemsGrabBackOffBotBrain : public GemsGrabRetreatBotBrain {
  public:
    explicit GemsGrabBackOffBotBrain(BaseBotAIController& controller) { InitOnce(controller); }

    GemsGrabBotAIController* GemsGrabController() const { return gemsGrabController_.Get(); }

    void Bind(BaseBotAIController& controller) override;
    void Retreat() override;
    void Tick() override;

  private:
    Engine::Ref<GemsGrabBotAIController> gemsGrabController_;
};

}  // namespace BotAI

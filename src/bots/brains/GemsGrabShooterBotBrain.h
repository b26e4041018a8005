#pragma once
#include "bots/brains/GemsGrabFightBotBrain.h"
#include "platform/engine/Ref.h"

namespace BotAI {

class GemsGrabBotAIController;

// The gem-grab shooter: shoots whenever it can attack and dodges sideways after shots, when shot
// at and when its magazine runs dry.
class GemsGrabShooterBotBrain : public GemsGrabFightBotBrain {
  public:
    explicit GemsGrabShooterBotBrain(BaseBotAIController& controller);

    float RetreatHealth = 0.0f;
    GemsGrabBotAIController* GemsGrabController() const { return gemsGrabController_.Get(); }

    void Bind(BaseBotAIController& controller) override;
    void Activate(BaseBotAIController& controller) override;
    void Tick() override;
    void OnWeaponShot(ITargetable* target) override;
    void OnAttackedBy(ITargetable* target) override;
    bool ShouldRetreat(ITargetable* target) override;
    bool ShouldFollowAimTarget() override;
    bool TryDodge(ITargetable* threat) override;

  private:
    Engine::Ref<GemsGrabBotAIController> gemsGrabController_;
};

}  // namespace BotAI

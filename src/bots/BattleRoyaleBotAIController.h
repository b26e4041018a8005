#pragma once
#include "bots/BaseBotAIController.h"

namespace BotAI {

// The bots of battle-royale matches and their training: attack bounds from the targeting distance
// (close range in a newbie's match), half the spawn health as the low-health mark, and the
// battle-royale target choice in training. The frame loop and the zone watch belong to the brain.
class BattleRoyaleBotAIController : public BaseBotAIController {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kCloseRangeDistance = 6.0f;
    static constexpr float kLowHealthShareAtSpawn = 0.5f;

    float LowHealthThreshold() const override { return lowHealthLimit_; }
    void OnPlayerSpawned(PlayerBaseEntity* entity) override;
    ITargetable* FindTarget() override;
    bool IsTraining() const { return training_; }

  private:
    float lowHealthLimit_ = 0.0f;
    bool training_ = false;
};

}  // namespace BotAI

#pragma once
#include "bots/BaseBotAIController.h"

namespace BotAI {

// The first-steps tutorial's bots: the match start does not release them, only the tutorial's
// activation does, and they fight only once they have been hit.
class TutorialBotAIController : public BaseBotAIController {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kCloseRangeDistance = 6.0f;
    static constexpr float kLowHealthShareAtSpawn = 0.5f;

    float LowHealthThreshold() const override { return lowHealthLimit_; }
    void OnPlayerSpawned(PlayerBaseEntity* entity) override;
    void OnRoundStarted() override;
    void ActivateBot() override;
    void OnTeleported(glm::vec3 position, glm::quat rotation) override;
    void OnDamaged(float amount, IDamageDealer* dealer) override;
    bool Provoked() const { return provoked_; }

  private:
    float lowHealthLimit_ = 0.0f;
    bool provoked_ = false;
};

}  // namespace BotAI

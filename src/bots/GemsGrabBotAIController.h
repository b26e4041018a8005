#pragma once
#include "bots/BaseBotAIController.h"

namespace BotAI {

// The gem-grab bots: no brain; attack bounds from the targeting distance and the shooting range,
// and a short pause after every respawn placement.
class GemsGrabBotAIController : public BaseBotAIController {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kMaxAttackShare = 0.8f;
    static constexpr float kCloseRangeShootingRange = 5.0f;
    // The gem-grab settings' defaults (the settings asset is not read yet).
    static constexpr float kMinDelayAfterRespawn = 0.2f;
    static constexpr float kMaxDelayAfterRespawn = 1.1f;

    void OnPlayerSpawned(PlayerBaseEntity* entity) override;
    void OnTeleported(glm::vec3 position, glm::quat rotation) override;
};

}  // namespace BotAI

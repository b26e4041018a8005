#pragma once
#include "bots/BaseBotAIController.h"

namespace BotAI {

class GemsGrabBotParameters;

// The gem-grab bots: no brain; attack bounds from the targeting distance and the shooting range,
// a short pause after every respawn placement, and a frame loop that stands, turns toward the
// chosen target and shoots only in the Shooting state.
class GemsGrabBotAIController : public BaseBotAIController {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kMaxAttackShare = 0.8f;
    static constexpr float kCloseRangeShootingRange = 5.0f;
    static constexpr float kTurnSpeed = 8.0f;

    // None outside gem grab.
    GemsGrabBotParameters* GemsGrabParameters() const;

    void OnPlayerSpawned(PlayerBaseEntity* entity) override;
    void OnTeleported(glm::vec3 position, glm::quat rotation) override;
    void UpdateFrame() override;
};

}  // namespace BotAI

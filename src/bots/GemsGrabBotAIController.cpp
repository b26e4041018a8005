#include "bots/GemsGrabBotAIController.h"

#include "bots/NavMeshAgentController.h"
#include "platform/engine/ComponentRegistry.h"

namespace BotAI {

// Runs for every spawned player until the bot's own has spawned, and always measures the bot.
void GemsGrabBotAIController::OnPlayerSpawned(PlayerBaseEntity* entity) {
    if (PlayerBaseEntity* bot = Entity()) {
        const float d = TargetFindDistance();
        MaxAttackDistanceSqr = kMaxAttackShare * d * d;
        SetCloseRangeFighter(bot->ShootingRange() <= kCloseRangeShootingRange);
        MinAttackDistanceSqr = CloseRangeFighter() ? MaxAttackDistanceSqr : MaxAttackDistanceSqr * 0.5f;
    }
    BaseBotAIController::OnPlayerSpawned(entity);
}

void GemsGrabBotAIController::OnTeleported(glm::vec3, glm::quat) {
    PauseTimer = RandomRange(kMinDelayAfterRespawn, kMaxDelayAfterRespawn);
    if (NavigationAgent()) NavigationAgent()->Stop();
}

void GemsGrabBotAIController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GemsGrabBotAIController>("GemsGrabBotAIController");
}

}  // namespace BotAI

/*
 * Hands the registry to the Register method of seven bot classes, the manager first, then the AI
 * controllers, the local player entity and the navigation agent. BotsModule::RegisterTypes opens
 * with the same seven calls.
 */
#include "bots/BotsComponents.h"

#include "bots/BaseBotAIController.h"
#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/GemsGrabBotAIController.h"
#include "bots/InGameBotsManager.h"
#include "bots/NavMeshAgentController.h"
#include "bots/TutorialBotAIController.h"

namespace BotAI {

void BotsComponents::Register(Engine::ComponentRegistry& registry) {
    InGameBotsManager::Register(registry);
    BaseBotAIController::Register(registry);
    GemsGrabBotAIController::Register(registry);
    BattleRoyaleBotAIController::Register(registry);
    TutorialBotAIController::Register(registry);
    BotLocalPlayerEntity::Register(registry);
    NavMeshAgentController::Register(registry);
}

}  // namespace BotAI

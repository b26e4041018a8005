#include "bots/BotsModule.h"

#include "bots/ActiveBotDynamicObstacle.h"
#include "bots/AntAIAgent.h"
#include "bots/AntAIState.h"
#include "bots/BaseBotAIController.h"
#include "bots/BaseBotDecisionCondition.h"
#include "bots/EnemyInsideColliderBotDecisionCondition.h"
#include "bots/EnemyPlayersNearBotDecisionCondition.h"
#include "bots/TransformOnTheWayFromZOneBotDecisionCondition.h"
#include "bots/TrapButtonBotTrigger.h"
#include "bots/ZoneIsFarBotDecisionCondition.h"
#include "bots/BaseBotDynamicObstacle.h"
#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotMoveToPoint.h"
#include "bots/BotPointsOfInterestController.h"
#include "bots/BotPropsNavigationController.h"
#include "bots/GemsGrabBotAIController.h"
#include "bots/InGameBotsManager.h"
#include "bots/NavMeshAgentController.h"
#include "bots/PassiveBotDynamicObstacle.h"
#include "bots/TutorialBotAIController.h"

namespace BotAI {

void BotsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    InGameBotsManager::Register(registry);
    BaseBotAIController::Register(registry);
    GemsGrabBotAIController::Register(registry);
    BattleRoyaleBotAIController::Register(registry);
    TutorialBotAIController::Register(registry);
    BotLocalPlayerEntity::Register(registry);
    NavMeshAgentController::Register(registry);
    BaseBotDynamicObstacle::Register(registry);
    ActiveBotDynamicObstacle::Register(registry);
    PassiveBotDynamicObstacle::Register(registry);
    BotMoveToPoint::Register(registry);
    BotPointsOfInterestController::Register(registry);
    BotPropsNavigationController::Register(registry);
    BaseBotDecisionCondition::Register(registry);
    EnemyInsideColliderBotDecisionCondition::Register(registry);
    EnemyPlayersNearBotDecisionCondition::Register(registry);
    ZoneIsFarBotDecisionCondition::Register(registry);
    TransformOnTheWayFromZOneBotDecisionCondition::Register(registry);
    TrapButtonBotTrigger::Register(registry);
    Anthill::AI::AntAIAgent::Register(registry);
    Anthill::AI::AntAIState::Register(registry);
}

}  // namespace BotAI

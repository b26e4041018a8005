#include "bots/TutorialBotAIController.h"

#include "bots/NavMeshAgentController.h"
#include "platform/engine/ComponentRegistry.h"

namespace BotAI {

void TutorialBotAIController::OnPlayerSpawned(PlayerBaseEntity* entity) {
    const bool own = entity && entity == Entity();
    BaseBotAIController::OnPlayerSpawned(entity);
    if (!own || !IsMine()) return;
    // No newbie rule here.
    SetCloseRangeFighter(TargetFindDistance() <= kCloseRangeDistance);
    SetAttackBoundsFromTargetDistance();
    lowHealthLimit_ = kLowHealthShareAtSpawn * entity->CurrentHealth();
    SetStarted(false);
}

void TutorialBotAIController::OnDamaged(float amount, IDamageDealer* dealer) {
    provoked_ = true;
    BaseBotAIController::OnDamaged(amount, dealer);
}

void TutorialBotAIController::OnRoundStarted() {
    BaseBotAIController::OnRoundStarted();
    SetStarted(false);
}

void TutorialBotAIController::ActivateBot() {
    BaseBotAIController::ActivateBot();
    if (Entity()) Entity()->SetImmortal(false);
    if (Brain()) Brain()->Activate(*this);
}

void TutorialBotAIController::OnTeleported(glm::vec3, glm::quat) {
    if (NavigationAgent()) NavigationAgent()->Stop();
}

void TutorialBotAIController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialBotAIController>("TutorialBotAIController");
}

}  // namespace BotAI

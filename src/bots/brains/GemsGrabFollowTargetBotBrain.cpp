/*
 * Walks the bot at its move speed to the controller's target position. Activation sets the course
 * and each tick renews it, so a target that moves is still followed.
 */
#include "bots/brains/GemsGrabFollowTargetBotBrain.h"

#include "bots/BaseBotAIController.h"
#include "bots/NavMeshAgentController.h"

namespace BotAI {

void GemsGrabFollowTargetBotBrain::Activate(BaseBotAIController& controller) {
    BotBrain::Activate(controller);
    if (NavMeshAgentController* nav = Navigation()) nav->SetSpeed(MoveSpeed());
    controller.SetState(BaseBotAIController::ControllerState::Walking, 0.0f);
    MoveTowards(true, controller.TargetPosition(), 0.0f);
}

void GemsGrabFollowTargetBotBrain::Tick() {
    BotBrain::Tick();
    if (BaseBotAIController* c = Controller()) MoveTowards(true, c->TargetPosition(), 0.0f);
}

}  // namespace BotAI

/*
 * Puts the bot in the walking state and clears the retreat flag, so each activation can retreat
 * afresh.
 */
#include "bots/brains/GemsGrabRetreatBotBrain.h"

#include "bots/BaseBotAIController.h"

namespace BotAI {

void GemsGrabRetreatBotBrain::Activate(BaseBotAIController& controller) {
    BotBrain::Activate(controller);
    Retreated = false;
    controller.SetState(BaseBotAIController::ControllerState::Walking, 0.0f);
}

}  // namespace BotAI

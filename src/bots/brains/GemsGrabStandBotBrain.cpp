/*
 * Brings the bot to a standstill on activation: the walk is stopped, the agent's velocity is
 * zeroed, and only then is the agent disabled.
 */
#include "bots/brains/GemsGrabStandBotBrain.h"

#include "bots/NavMeshAgentController.h"
#include "platform/navigation/NavMeshAgent.h"

namespace BotAI {

void GemsGrabStandBotBrain::Activate(BaseBotAIController& controller) {
    BotBrain::Activate(controller);
    StopMoving();
    if (NavMeshAgentController* nav = Navigation()) {
        nav->Stop();
        if (Engine::AI::NavMeshAgent* agent = nav->Agent()) agent->SetVelocity(glm::vec3(0.0f));
        nav->DisableAgent();
    }
}

}  // namespace BotAI

/*
 * Brings a dead bot to a halt: the brain's movement is stopped first, then the agent is stopped,
 * zeroed and disabled, and the controller is left on StayOnSpot.
 */
#include "bots/behaviors/TutorialBotDeadBehavior.h"

#include "bots/NavMeshAgentController.h"
#include "bots/TutorialBotAIController.h"
#include "bots/brains/TutorialBotBrain.h"
#include "platform/navigation/NavMeshAgent.h"

namespace BotAI {

void TutorialBotDeadBehavior::Activate() {
    TutorialBotSubBehavior::Activate();
    if (brain_) brain_->StopMoving();
    if (!controller_) return;
    if (NavMeshAgentController* nav = controller_->NavigationAgent()) {
        nav->Stop();
        // The velocity is cleared while the agent is still enabled, so no leftover speed is kept
        // for later.
        if (Engine::AI::NavMeshAgent* agent = nav->Agent()) agent->SetVelocity(glm::vec3(0.0f));
        nav->DisableAgent();
    }
    controller_->SetState(BaseBotAIController::ControllerState::StayOnSpot, 0.0f);
}

}  // namespace BotAI

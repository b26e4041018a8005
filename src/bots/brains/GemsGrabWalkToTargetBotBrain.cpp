/*
 * Sends the bot to the target position as it was on activation and times the walk in a coroutine.
 * The coroutine does not move or stop the bot; it only decides how long Walking() stays true.
 */
#include "bots/brains/GemsGrabWalkToTargetBotBrain.h"

#include "bots/BaseBotAIController.h"
#include "bots/NavMeshAgentController.h"
#include "platform/engine/Time.h"
#include "platform/navigation/NavMeshAgent.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;

// The coroutine holds a plain pointer to this brain, so it must not outlive it.
GemsGrabWalkToTargetBotBrain::~GemsGrabWalkToTargetBotBrain() { StopWalk(); }

void GemsGrabWalkToTargetBotBrain::StopWalk() {
    BaseBotAIController* c = Controller();
    if (walkRoutine_.IsRunning() && c) c->StopCoroutine(walkRoutine_);
    walkRoutine_ = nullptr;
}

void GemsGrabWalkToTargetBotBrain::Activate(BaseBotAIController& controller) {
    BotBrain::Activate(controller);
    if (NavMeshAgentController* nav = Navigation()) nav->SetSpeed(MoveSpeed());
    controller.SetState(CState::Walking, 0.0f);
    // A second activation would otherwise leave two routines advancing.
    StopWalk();
    // Only times the walk; it ends by itself.
    walkRoutine_ = controller.StartCoroutine([](GemsGrabWalkToTargetBotBrain* self) -> Engine::Routine {
        float progress = 0.0f;
        while (progress <= 1.0f) {
            co_await Engine::NextFrame{};
            // With a duration of 2 and frames of 0.5, progress grows by 0.25 and passes 1 on the
            // fifth frame. A duration of 0 adds 2 and ends the walk on the first.
            progress += self->WalkDuration > 0.0f ? Engine::Time::deltaTime() / self->WalkDuration : 2.0f;
        }
        self->walkRoutine_ = nullptr;
    }(this));
    Destination = controller.TargetPosition();
    MoveTowards(true, Destination, 0.0f);
}

void GemsGrabWalkToTargetBotBrain::Deactivate() {
    BotBrain::Deactivate();
    StopWalk();
    StopMoving();
    NavMeshAgentController* nav = Navigation();
    if (Engine::AI::NavMeshAgent* agent = nav ? nav->Agent() : nullptr) agent->SetVelocity(glm::vec3(0.0f));
}

}  // namespace BotAI

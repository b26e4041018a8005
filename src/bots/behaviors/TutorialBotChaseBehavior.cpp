/*
 * Follows the controller's secondary target by renewing the move order on each tick, and hands
 * over to Skirmish once that target can be fought. Activate sets the first destination and starts
 * a timer coroutine, which Deactivate and the destructor stop. Losing the target sends the bot
 * back to Exploring.
 */
#include "bots/behaviors/TutorialBotChaseBehavior.h"

#include "bots/NavMeshAgentController.h"
#include "bots/TutorialBotAIController.h"
#include "bots/TutorialBotParameters.h"
#include "bots/brains/TutorialBotBrain.h"
#include "platform/engine/Debug.h"
#include "platform/navigation/NavMeshAgent.h"

namespace BotAI {

using State = TutorialBotState;

// The coroutine holds a raw pointer to this object, so it must be stopped before the object goes.
TutorialBotChaseBehavior::~TutorialBotChaseBehavior() { StopTimer(); }

void TutorialBotChaseBehavior::StopTimer() {
    if (timerRoutine_.IsRunning() && controller_) controller_->StopCoroutine(timerRoutine_);
    timerRoutine_ = nullptr;
}

void TutorialBotChaseBehavior::Activate() {
    TutorialBotSubBehavior::Activate();
    if (!controller_ || !brain_) return;
    // Stopping the old timer first keeps a second activation from leaving two coroutines adding to
    // elapsed_.
    StopTimer();
    elapsed_ = 0.0f;
    // The object is passed as an argument, not captured: a coroutine keeps its parameters in its
    // frame, while captures would die with the temporary lambda.
    timerRoutine_ = controller_->StartCoroutine([](TutorialBotChaseBehavior* self) -> Engine::Routine {
        for (;;) {
            co_await Engine::NextFrame{};
            self->elapsed_ += self->DeltaTime();
        }
    }(this));
    TutorialBotParameters* params = Parameters();
    chaseDuration = params ? params->RandomChaseTime() : 0.0f;
    ITargetable* target = controller_->SecondaryTarget();
    if (!target) {
        // Not expected of the brain; the battle-royale chase's way out.
        Engine::Debug::LogError("[TutorialBotChaseBehavior] chasing without a target; back to exploring");
        brain_->SetState(State::Exploring);
        return;
    }
    destination = PositionOf(target);
    brain_->MoveTowards(true, destination, 0.0f);
}

void TutorialBotChaseBehavior::Tick() {
    if (!controller_ || !brain_) return;
    ITargetable* target = controller_->SecondaryTarget();
    if (!target) {
        brain_->SetState(State::Exploring);
        return;
    }
    if (!(target == controller_->Target() && controller_->CanAttack(target))) {
        // The limit is squared, so the default 6.0 is about 2.45 units. SetTarget comes before the
        // switch so that Skirmish already finds the target to shoot at.
        if (SqrDistance(BotPosition(), PositionOf(target)) <= attackSqrDistance && controller_->CanAttack(target)) {
            controller_->SetTarget(target);
        } else {
            destination = PositionOf(target);
            brain_->MoveTowards(true, destination, 0.0f);
            return;
        }
    }
    brain_->SetState(State::Skirmish);
}

void TutorialBotChaseBehavior::Deactivate() {
    TutorialBotSubBehavior::Deactivate();
    StopTimer();
    NavMeshAgentController* nav = controller_ ? controller_->NavigationAgent() : nullptr;
    // Zeroing the velocity keeps the chase's motion from carrying over into the next state.
    if (Engine::AI::NavMeshAgent* agent = nav ? nav->Agent() : nullptr) agent->SetVelocity(glm::vec3(0.0f));
}

}  // namespace BotAI

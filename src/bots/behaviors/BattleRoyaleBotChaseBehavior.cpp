/*
 * Runs a pursuit from activation to one of three exits: skirmish when the target can be fought,
 * exploring when it is lost, or exploring when time runs out. Activate starts the walk and a
 * timeout coroutine, Tick checks the exits and renews the destination, and Deactivate stops both
 * the timer and the agent.
 */
#include "bots/behaviors/BattleRoyaleBotChaseBehavior.h"

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BattleRoyaleBotParameters.h"
#include "bots/NavMeshAgentController.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "platform/navigation/NavMeshAgent.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;
using State = BattleRoyaleBotState;

BattleRoyaleBotChaseBehavior::~BattleRoyaleBotChaseBehavior() { StopTimeout(); }

// Can be called with no timer running; the handle ends up empty either way.
void BattleRoyaleBotChaseBehavior::StopTimeout() {
    BattleRoyaleBotAIController* c = Controller();
    if (timeoutRoutine_.IsRunning() && c) c->StopCoroutine(timeoutRoutine_);
    timeoutRoutine_ = nullptr;
}

Engine::Routine BattleRoyaleBotChaseBehavior::Timeout() {
    float progress = 0.0f;
    while (progress <= 1.0f) {
        co_await Engine::NextFrame{};
        // Progress is a fraction of the chase: at 4 seconds, a 0.02 second frame adds 0.005. A
        // zero duration adds 2, so the chase ends after one frame.
        progress += chaseDuration > 0.0f ? DeltaTime() / chaseDuration : 2.0f;
    }
    // Cleared before the state change, so that StopTimeout in Deactivate does not stop the
    // coroutine that is still executing.
    timeoutRoutine_ = nullptr;
    // Only while mobs remain to farm: the end-game chase has no limit.
    if (brain_ && !brain_->NoMobSpawnPointsLeft()) brain_->SetState(State::Exploring);
}

void BattleRoyaleBotChaseBehavior::Activate() {
    BattleRoyaleAIBotSubBehavior::Activate();
    BattleRoyaleBotAIController* c = Controller();
    if (!c) return;
    c->SetState(CState::Walking, 0.0f);
    StopTimeout();
    ITargetable* target = c->SecondaryTarget();
    if (!target) {
        brain_->SetState(State::Exploring);
        return;
    }
    BattleRoyaleBotParameters* params = c->BattleRoyaleParameters();
    // Must be set before the coroutine starts, as Timeout divides by it.
    chaseDuration = params ? params->RandomChaseTime() : 0.0f;
    timeoutRoutine_ = c->StartCoroutine(Timeout());
    destination = PositionOf(target);
    brain_->MoveTowards(true, destination, 0.0f);
}

void BattleRoyaleBotChaseBehavior::Tick() {
    if (WalkToTrapButton()) return;
    BattleRoyaleBotAIController* c = Controller();
    if (!c) return;
    ITargetable* target = c->SecondaryTarget();
    if (!target) {
        brain_->SetState(State::Exploring);
        return;
    }
    // A target already aimed at needs no distance check here, unlike the close-range case below.
    if (!c->InsideBotObstacle() && target == c->Target() && c->CanAttack(target)) {
        brain_->SetState(State::Skirmish);
        return;
    }
    const glm::vec3 at = PositionOf(target);
    if (IsMob(target) && IsOutsideZone(at)) {
        // The skirmish falls back to exploring when nothing is left to fight.
        c->ClearSecondaryTarget();
        brain_->SetState(State::Skirmish);
        return;
    }
    // Both sides are squared: the default 6 is a reach of about 2.4 units.
    if (SqrDistance(BotPosition(), at) <= attackSqrDistance && c->CanAttack(target)) {
        c->SetTarget(target);
        brain_->SetState(State::Skirmish);
        return;
    }
    // A new path is asked for only near the end of the current one, within about 1.4 units, not on
    // every tick.
    if (SqrDistance(c->MovePointDestination(), BotPosition()) <= kRefreshSqr) {
        destination = at;
        brain_->MoveTowards(false, destination, 0.0f);
    }
}

void BattleRoyaleBotChaseBehavior::Deactivate() {
    BattleRoyaleAIBotSubBehavior::Deactivate();
    StopTimeout();
    BattleRoyaleBotAIController* c = Controller();
    NavMeshAgentController* nav = c ? c->NavigationAgent() : nullptr;
    if (Engine::AI::NavMeshAgent* agent = nav ? nav->Agent() : nullptr) agent->SetVelocity(glm::vec3(0.0f));
}

}  // namespace BotAI

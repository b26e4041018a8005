/*
 * Shuts down a dead bot's movement and, where the links allow it, schedules a respawn. Activate
 * stops and disables the navigation agent and may start the delayed coroutine; Deactivate turns
 * the agent on again. The links are copied from the world's defaults at construction, so later
 * changes to the defaults do not reach an existing behaviour.
 */
#include "bots/behaviors/BattleRoyaleBotDeadBehavior.h"

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/NavMeshAgentController.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshAgent.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;

BattleRoyaleBotDeadBehavior::Statics& BattleRoyaleBotDeadBehavior::S() {
    return Engine::World::Current().Statics<BattleRoyaleBotDeadBehavior>();
}

BattleRoyaleBotDeadBehavior::BattleRoyaleBotDeadBehavior(BotBrain& brain) : links(S().defaults) { Initialise(brain); }

// The coroutine uses this object after its wait, so it must not outlive it.
BattleRoyaleBotDeadBehavior::~BattleRoyaleBotDeadBehavior() {
    BattleRoyaleBotAIController* c = Controller();
    if (respawnRoutine_.IsRunning() && c) c->StopCoroutine(respawnRoutine_);
}

Engine::Routine BattleRoyaleBotDeadBehavior::Respawn() {
    co_await Engine::WaitForSeconds(kRespawnDelay);
    // The handle is emptied before the callback, so a death during the respawn can start a new
    // countdown.
    respawnRoutine_ = nullptr;
    PlayerBaseEntity* e = BotEntity();
    if (e && links.respawnOnTestMap) links.respawnOnTestMap(*e);
}

void BattleRoyaleBotDeadBehavior::Activate() {
    BattleRoyaleAIBotSubBehavior::Activate();
    if (brain_) brain_->StopMoving();
    BattleRoyaleBotAIController* c = Controller();
    if (!c) return;
    if (NavMeshAgentController* nav = c->NavigationAgent()) {
        nav->Stop();
        if (Engine::AI::NavMeshAgent* agent = nav->Agent()) agent->SetVelocity(glm::vec3(0.0f));
        nav->DisableAgent();
    }
    c->SetState(CState::StayOnSpot, 0.0f);
    // A countdown still running from an earlier activation is kept, not doubled.
    if (links.isTestBotsMap && links.isTestBotsMap() && !respawnRoutine_.IsRunning())
        respawnRoutine_ = c->StartCoroutine(Respawn());
}

void BattleRoyaleBotDeadBehavior::Deactivate() {
    BattleRoyaleAIBotSubBehavior::Deactivate();
    BattleRoyaleBotAIController* c = Controller();
    if (NavMeshAgentController* nav = c ? c->NavigationAgent() : nullptr) nav->EnableAgent();
}

}  // namespace BotAI

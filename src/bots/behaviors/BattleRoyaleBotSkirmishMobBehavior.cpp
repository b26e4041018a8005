/*
 * Runs one tick of a mob fight for the owning skirmish behaviour, which supplies the magazine
 * check, the dodges and the choice between chasing and exploring.
 */
#include "bots/behaviors/BattleRoyaleBotSkirmishMobBehavior.h"

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BattleRoyaleBotParameters.h"
#include "bots/behaviors/BattleRoyaleBotSkirmishBehavior.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "match/player/entity/PlayerBaseEntity.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;
using State = BattleRoyaleBotState;

void BattleRoyaleBotSkirmishMobBehavior::SetParent(BattleRoyaleAIBotSubBehavior* parent) {
    // The cast leaves owner_ null for a parent of another type, and Tick then does nothing.
    owner_ = dynamic_cast<BattleRoyaleBotSkirmishBehavior*>(parent);
}

void BattleRoyaleBotSkirmishMobBehavior::Tick() {
    BattleRoyaleBotAIController* c = Controller();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    PlayerBaseEntity* e = BotEntity();
    if (!c || !params || !e || !owner_) return;
    ITargetable* target = c->Target();
    // The order matters: the position is read for the zone test only once HasTransform has held.
    if (IsMob(target) && (IsKilled(target) || !HasTransform(target) || IsOutsideZone(PositionOf(target)))) {
        c->ClearSecondaryTarget();
        brain_->SetState(State::Exploring);
        return;
    }
    if (c->CanAttack(target)) {
        c->SetState(CState::Shooting, 0.0f);
        if (!e->IsInAttack() && !owner_->MagazineCanFire()) {
            // The limit is squared, so 2.0 means about 1.41 units; a close-range fighter holds its
            // ground.
            if (!c->CloseRangeFighter() && SqrDistance(BotPosition(), PositionOf(target)) < kTooCloseSqr) {
                owner_->DodgeInDirection(target, static_cast<int32_t>(BotDodgeDirection::Backward));
                // A step back that took hold ends the tick, so the random dodge below cannot
                // replace it.
                if (owner_->Dodging()) return;
            }
            if (params->DodgeInFight.Value(params->Now())) owner_->DodgeAnyWay(target);
        }
        return;
    }
    brain_->SetState(owner_->ShouldChase() ? State::Chasing : State::Exploring);
}

}  // namespace BotAI

/*
 * Fights a player for the owning skirmish behaviour and decides when that fight is over. While the
 * target can be attacked, Tick keeps it as the secondary target, shoots, and may dodge or switch
 * to the ability. Once it cannot, wasFighting is turned into an exit time, and the owner is asked
 * about a chase only when that time has come.
 */
#include "bots/behaviors/BattleRoyaleBotSkirmishPlayerBehavior.h"

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BattleRoyaleBotParameters.h"
#include "bots/behaviors/BattleRoyaleBotSkirmishBehavior.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "bots/planner/BotRandom.h"
#include "match/player/entity/PlayerBaseEntity.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;
using State = BattleRoyaleBotState;

void BattleRoyaleBotSkirmishPlayerBehavior::SetParent(BattleRoyaleAIBotSubBehavior* parent) {
    owner_ = dynamic_cast<BattleRoyaleBotSkirmishBehavior*>(parent);
}

void BattleRoyaleBotSkirmishPlayerBehavior::Tick() {
    BattleRoyaleBotAIController* c = Controller();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    PlayerBaseEntity* e = BotEntity();
    if (!c || !params || !e || !owner_) return;
    ITargetable* target = c->Target();
    if (IsPlayer(target) && c->CanAttack(target)) {
        if (c->SecondaryTarget() != target) c->SetSecondaryTarget(target);
        wasFighting = true;
        c->SetState(CState::Shooting, 0.0f);
        if (!e->IsInAttack() && !owner_->MagazineCanFire()) {
            bool dodged = false;
            // Half the squared range is about 0.71 of the range: with MaxAttackDistanceSqr at 100
            // the bot backs off below 50, about 7.07 units.
            if (!c->CloseRangeFighter() && SqrDistance(BotPosition(), PositionOf(target)) < 0.5f * c->MaxAttackDistanceSqr) {
                owner_->DodgeInDirection(target, static_cast<int32_t>(BotDodgeDirection::Backward));
                dodged = owner_->Dodging();
            }
            if (!dodged && params->DodgeInFight.Value(params->Now())) owner_->DodgeAnyWay(target);
        }
        if (c->CanUseAbility() && params->WantsToUseUltimate()) brain_->SetState(State::Ability);
        return;
    }
    // Rolled and asked, but nothing follows from either yet.
    (void)params->StupidUseUltimate.Value(params->Now());
    (void)c->CanUseAbility();
    // Clearing wasFighting makes this a single draw per fight, so later ticks cannot push exitTime
    // back; a draw of 2 at time 100 lets the bot leave from 102.
    if (wasFighting) {
        const auto& mode = params->ModeSettings();
        exitTime = Now() + BotRandom::Range(mode.minDelayForExitSkirmish, mode.maxDelayForExitSkirmish);
        wasFighting = false;
    }
    if (Now() >= exitTime) brain_->SetState(owner_->ShouldChase() ? State::Chasing : State::Exploring);
}

}  // namespace BotAI

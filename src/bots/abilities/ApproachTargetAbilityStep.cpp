/*
 * Leads the bot to its secondary target, aiming anew on each tick because the target moves. It
 * ends in one of two ways: Deactivate hands over to the owner's next step, while Finish gives up
 * the whole ability behaviour.
 */
#include "bots/abilities/ApproachTargetAbilityStep.h"

#include "match/player/entity/PlayerBaseEntity.h"

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/abilities/BattleRoyaleAbilityAIBotSubBehavior.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "bots/planner/BotRandom.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;

void ApproachTargetAbilityStep::Activate() {
    AbilityStepBotSubBehavior::Activate();
    reach = BotRandom::Range(minReach, maxReach);
    BattleRoyaleBotAIController* c = Controller();
    if (!c) return;
    c->SetState(CState::Walking, 0.0f);
    ITargetable* target = c->SecondaryTarget();
    // With no target yet the bot just gets no destination; the first Tick then finishes the
    // behaviour.
    if (target && HasTransform(target)) {
        destination = PositionOf(target);
        brain_->MoveTowards(true, destination, 0.0f);
    }
}

void ApproachTargetAbilityStep::Tick() {
    BattleRoyaleBotAIController* c = Controller();
    ITargetable* target = c ? c->SecondaryTarget() : nullptr;
    if (!target || !HasTransform(target)) {
        if (owner_) owner_->Finish();
        return;
    }
    const float d = SqrDistance(BotPosition(), PositionOf(target));
    if (d <= reach && c->CanAttack(c->Target())) {
        // The base step's Deactivate calls the owner's NextStep.
        Deactivate();
    } else if (d >= kOutOfReachSqr) {
        // The limit is a squared distance: a target 19 units away gives 361 and is still followed,
        // one at 21 gives 441 and ends the behaviour.
        if (owner_) owner_->Finish();
    } else {
        destination = PositionOf(target);
        brain_->MoveTowards(true, destination, 0.0f);
    }
}

}  // namespace BotAI

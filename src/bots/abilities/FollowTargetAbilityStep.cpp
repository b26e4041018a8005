/*
 * Keeps the bot walking after a target by re-reading its position on each tick. Activate starts
 * the movement when a secondary target exists; Tick then picks a target in order of preference and
 * remembers a searched one in fallback_.
 */
#include "bots/abilities/FollowTargetAbilityStep.h"

#include "match/player/entity/PlayerBaseEntity.h"

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/Component.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;

BattleRoyaleAIBotSubBehavior::ITargetable* FollowTargetAbilityStep::FallbackTarget() const {
    // A target object that went is no target.
    return fallback_.Get();
}

void FollowTargetAbilityStep::Activate() {
    AbilityStepBotSubBehavior::Activate();
    // Forgets the target found in an earlier run, so this run does its own search.
    fallback_ = nullptr;
    BattleRoyaleBotAIController* c = Controller();
    if (!c) return;
    c->SetState(CState::Walking, 0.0f);
    if (ITargetable* target = c->SecondaryTarget()) {
        destination = PositionOf(target);
        brain_->MoveTowards(false, destination, 0.0f);
    }
}

void FollowTargetAbilityStep::Tick() {
    BattleRoyaleBotAIController* c = Controller();
    if (!c) return;
    ITargetable* target = c->SecondaryTarget();
    if (!target) target = c->Target();
    if (!target) target = FallbackTarget();
    if (!target) {
        auto* finder = c->BotLocalPlayer() ? c->BotLocalPlayer()->TargetFinder() : nullptr;
        auto* targets = Quillory::Match::InGameTargets::Of(*c->world());
        // The result is first used on the next tick, and while it lives no new search is made.
        fallback_ = finder && targets ? finder->FindNearestTarget(targets->TargetRecords()) : nullptr;
        return;
    }
    destination = PositionOf(target);
    brain_->MoveTowards(false, destination, 0.0f);
}

}  // namespace BotAI

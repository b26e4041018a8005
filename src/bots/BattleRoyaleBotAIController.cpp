#include "bots/BattleRoyaleBotAIController.h"

#include "bots/BotLocalPlayerEntity.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace BotAI {

void BattleRoyaleBotAIController::OnPlayerSpawned(PlayerBaseEntity* entity) {
    if (!entity || entity != Entity()) return;
    const bool newbie = links.isNewbie && links.isNewbie();
    SetCloseRangeFighter(TargetFindDistance() <= kCloseRangeDistance || newbie);
    SetAttackBoundsFromTargetDistance();
    lowHealthLimit_ = kLowHealthShareAtSpawn * entity->CurrentHealth();
    training_ = Mode() == GameMode::BattleRoyaleTraining;
    BaseBotAIController::OnPlayerSpawned(entity);
    if (IsMine() && Brain()) Brain()->Activate(*this);
}

BaseBotAIController::ITargetable* BattleRoyaleBotAIController::FindTarget() {
    if (!training_) return BaseBotAIController::FindTarget();
    auto* finder = BotLocalPlayer() ? BotLocalPlayer()->TargetFinder() : nullptr;
    auto* targets = Quillory::Match::InGameTargets::Of(*world());
    return finder && targets ? finder->FindBattleRoyaleTarget(targets->TargetRecords()) : nullptr;
}

void BattleRoyaleBotAIController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BattleRoyaleBotAIController>("BattleRoyaleBotAIController");
}

}  // namespace BotAI

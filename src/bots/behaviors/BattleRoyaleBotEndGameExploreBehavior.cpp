/*
 * Picks where a bot goes late in the match and hands the walk to the owning roam, which also
 * decides when the next choice is due. Each decision tries camper spots, then grass points, then a
 * random point near the zone centre, stopping at the first that yields a destination. Without a
 * roam as parent, Tick does nothing.
 */
#include "bots/behaviors/BattleRoyaleBotEndGameExploreBehavior.h"

#include <algorithm>

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BotMoveToPoint.h"
#include "bots/behaviors/BattleRoyaleBotRoamBehavior.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "bots/planner/BotRandom.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;

void BattleRoyaleBotEndGameExploreBehavior::SetParent(BattleRoyaleAIBotSubBehavior* parent) {
    // A parent of another type gives null, which Activate and Tick check for.
    owner_ = dynamic_cast<BattleRoyaleBotRoamBehavior*>(parent);
}

void BattleRoyaleBotEndGameExploreBehavior::Activate() {
    BattleRoyaleAIBotSubBehavior::Activate();
    // An immediate decision.
    if (owner_) owner_->StopMoving();
}

void BattleRoyaleBotEndGameExploreBehavior::Tick() {
    BattleRoyaleBotAIController* c = Controller();
    if (!c || !owner_) return;
    if (!owner_->CanDecide()) {
        // Between decisions, a bot that has reached its point wanders there instead of standing
        // still.
        if (SqrDistance(c->MovePointDestination(), BotPosition()) <= kWanderSqr) {
            if (BotMoveToPoint* point = c->MovePoint()) point->SetWandering(true);
        }
        return;
    }
    c->SetState(CState::Walking, 0.0f);
    auto& spots = c->CamperSpots();
    brain_->FollowingRoute = !spots.empty();
    if (!spots.empty()) {
        // Spots the shrinking zone has left are dropped for good.
        for (size_t i = spots.size(); i-- > 0;) {
            // Going backwards keeps the indexes still to be visited valid after an erase.
            if (IsOutsideZone(spots[i])) spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (!spots.empty()) {
            // The index must stay below the size, so this needs Range to exclude its upper bound.
            destination = spots[static_cast<size_t>(BotRandom::Range(0, static_cast<int32_t>(spots.size())))];
            owner_->MoveTowardsFor(destination, kSpotSeconds, false);
            return;
        }
    }
    const auto& grass = c->GrassPoints();
    if (!grass.empty()) {
        destination = grass[static_cast<size_t>(BotRandom::Range(0, static_cast<int32_t>(grass.size())))];
        owner_->MoveTowardsFor(destination, kSpotSeconds, false);
        return;
    }
    // Laid in the horizontal plane, so the point stays on the floor.
    const glm::vec2 r = BotRandom::InsideUnitCircle() * (0.5f * ZoneRadius());
    destination = ZoneCentre() + glm::vec3(r.x, 0.0f, r.y);
    owner_->MoveTowardsFor(destination, kWanderSeconds, true);
}

}  // namespace BotAI

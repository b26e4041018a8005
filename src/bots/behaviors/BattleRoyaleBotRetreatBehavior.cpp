/*
 * Steers a retreating bot toward one stored goal at a time. ChooseGoal tries its sources in a
 * fixed order and stops at the first that serves; Activate calls it once, and Tick calls it again
 * when goalChosen_ is false or RetreatTickEnds says so. Tick ranks the work: a lost pack first,
 * then a trap button, a running dodge and the steps of the path. The shot handlers only start
 * dodges. The pickable handlers share healthPack_ and packChosen_ with Tick, and clearing
 * goalChosen_ is how a lost pack asks for a new goal.
 */
#include "bots/behaviors/BattleRoyaleBotRetreatBehavior.h"

#include <glm/gtc/quaternion.hpp>

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BattleRoyaleBotParameters.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotMoveToPoint.h"
#include "bots/BotPointsOfInterestController.h"
#include "bots/BotsRegistry.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "bots/planner/BotRandom.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;
using Quillory::Match::PickableType;

namespace {

glm::vec3 RotateY(glm::vec3 v, float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * v; }

// A zero vector has no direction, so +Z stands in for it and the division by zero is avoided.
glm::vec3 Normalised(glm::vec3 v) {
    const float l = glm::length(v);
    return l > 0.0f ? v / l : glm::vec3(0, 0, 1);
}

// Signed degrees about the vertical axis from a to b.
float SignedAngle(glm::vec3 a, glm::vec3 b) {
    a.y = b.y = 0.0f;
    const float angle = std::atan2(a.x * b.z - a.z * b.x, a.x * b.x + a.z * b.z);
    // The minus matches the sign of RotateY: from +Z to +X atan2 yields -90, so the result is +90,
    // and RotateY by +90 turns +Z onto +X. ChooseGoal relies on this to turn away from the enemy.
    return -glm::degrees(angle);
}

}  // namespace

// With no controller or registry to ask, the answer is true and the pack checks let the point
// through.
bool BattleRoyaleBotRetreatBehavior::NoEnemyToward(glm::vec3 point) {
    BattleRoyaleBotAIController* c = Controller();
    BotsRegistry* registry = c ? c->Registry() : nullptr;
    return !registry || registry->NoVisibleEnemyToward(BotPosition(), point, kPackEnemyAngle);
}

void BattleRoyaleBotRetreatBehavior::Activate() {
    BattleRoyaleAIBotSubBehavior::Activate();
    dodge_.active = goalChosen_ = false;
    BattleRoyaleBotAIController* c = Controller();
    if (!c) return;
    // Pairs with Deactivate, which sets the flag back to true.
    if (BotMoveToPoint* point = c->MovePoint()) point->SetFlag(false);
    c->SetState(CState::Walking, 0.0f);
    ChooseGoal();
}

void BattleRoyaleBotRetreatBehavior::Deactivate() {
    BattleRoyaleAIBotSubBehavior::Deactivate();
    BattleRoyaleBotAIController* c = Controller();
    if (BotMoveToPoint* point = c ? c->MovePoint() : nullptr) point->SetFlag(true);
}

void BattleRoyaleBotRetreatBehavior::ChooseGoal() {
    BattleRoyaleBotAIController* c = Controller();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    PlayerBaseEntity* e = BotEntity();
    if (!c || !params || !e) return;
    const glm::vec3 me = BotPosition();
    const glm::vec3 centre = ZoneCentre();
    const float radius = ZoneRadius();
    // path_ keeps its old points, so hasPath_ alone tells whether they count.
    hasPath_ = false;
    // 1. The nearest health pack worth the walk.
    const auto packs = c->HealthPacks();
    // At full health, or with no packs listed, the search is skipped and healthPack_ is left
    // alone, so a pack reserved by WantsPickable can still become the goal below.
    if (!packs.empty() && e->CurrentHealth() < e->MaxHealth()) {
        const float goSqr = params->LevelSettings().healthPackSqrDistanceToGo;
        Engine::Component* kept = nullptr;
        float best = 0.0f;
        for (Engine::Component* pack : packs) {
            const glm::vec3 at = pack->transform()->position();
            const float fromBot = SqrDistance(at, me);
            if (SqrDistance(at, centre) - fromBot > radius * radius) continue;
            if (fromBot >= goSqr) continue;
            // Within nearSqrDistance (9 by default, so 3 units) a pack needs no enemy check.
            // Farther off, a visible enemy in its direction rules it out, unless the line to the
            // pack is blocked.
            if (fromBot > nearSqrDistance) {
                auto* finder = c->BotLocalPlayer() ? c->BotLocalPlayer()->TargetFinder() : nullptr;
                const bool blocked = finder && finder->IsLineBlocked(me, at);
                if (!blocked && !NoEnemyToward(at)) continue;
            }
            if (!kept || fromBot < best) {
                kept = pack;
                best = fromBot;
            }
        }
        // Stores null too when nothing qualified, which drops an earlier pack and gives the later
        // choices their turn.
        healthPack_ = kept;
        packChosen_ = kept != nullptr;
    }
    if (Engine::Component* pack = healthPack_.Get()) {
        goal_ = pack->transform()->position();
        brain_->MoveTowards(false, goal_, 0.0f);
        goalChosen_ = true;
        return;
    }
    // 3. Already in cover from a player target: hold it.
    ITargetable* aim = c->Target();
    if (PlayerBehindCover(aim)) {
        if (BotMoveToPoint* point = c->MovePoint()) point->SetWandering(true);
        goalChosen_ = true;
        return;
    }
    // 4. Past the nearest props cluster, with a dog-leg away from the enemy.
    glm::vec3 cover{0.0f};
    if (brain_->FindNearestPropsGroup(cover, me)) {
        goal_ = brain_->PointPastCover(cover);
        if (PlayerBaseEntity* enemy = brain_->RetreatFrom()) {
            const glm::vec3 toGoal = goal_ - me;
            const float angle = SignedAngle(toGoal, enemy->transform()->position() - me);
            if (std::abs(angle) <= kPackEnemyAngle) {
                // Turns to the side opposite the enemy: one at +20 degrees from the goal direction
                // gives a turn of -45, so the first leg runs 65 degrees off the enemy. On flat
                // ground, a goal 10 units away puts the corner 10 / 1.0506, about 9.5 units, out.
                const glm::vec3 dir = RotateY(glm::vec3(toGoal.x, 0.0f, toGoal.z), angle <= 0.0f ? kDetourAngle : -kDetourAngle);
                path_ = {me + Normalised(dir) * (glm::length(toGoal) / pathSplit), goal_};
                hasPath_ = true;
                pathIndex_ = 0;
            }
        }
    } else {
        // 5. A grass point toward the zone centre, else a random point.
        bool found = false;
        // The loop does not stop at the first match, so the last listed point inside the zone
        // becomes the goal.
        for (const glm::vec3 at : GrassPointsTowardZone(me, centre)) {
            if (IsOutsideZone(at)) continue;
            goal_ = at;
            found = true;
        }
        if (!found) {
            const float r = params->RandomRetreatDistance();
            // The aim is passed on only while the bot is farther than zoneEdgeDistance from the
            // edge; nearer than that, the random point is picked without a target.
            const bool awayFromAim = c->DistanceToZoneEdge(me) > zoneEdgeDistance && aim;
            goal_ = RandomRetreatPoint(me, centre, awayFromAim ? aim : nullptr, r);
        }
    }
    brain_->MoveTowards(false, hasPath_ ? path_.front() : goal_, 0.0f);
    goalChosen_ = true;
}

bool BattleRoyaleBotRetreatBehavior::IsSafeToStop(bool arrived) { return RetreatSafeToStop(arrived); }

void BattleRoyaleBotRetreatBehavior::Tick() {
    BattleRoyaleBotAIController* c = Controller();
    if (!c) return;
    // Clearing goalChosen_ here leads straight into the next block, so the replacement is chosen
    // in the same tick.
    if (packChosen_) {
        Engine::Component* pack = healthPack_.Get();
        if (!pack || !c->InfoOf(*pack).available) {
            healthPack_ = nullptr;
            packChosen_ = goalChosen_ = false;
        }
    }
    if (!goalChosen_) {
        ChooseGoal();
        return;
    }
    if (brain_->HasTrapButtonGoal() && !brain_->GoingForPickable()) {
        wasAtTrap_ = true;
        WalkToTrapButton();
        return;
    }
    wasAtTrap_ = false;
    const glm::vec3 me = BotPosition();
    // A running dodge holds back the path steps. Once it ends, the walk to the current point is
    // ordered again, since the dodge may have led the bot off its way.
    if (dodge_.active) {
        if (!DodgeEnded(dodge_, me)) return;
        brain_->MoveTowards(false, hasPath_ ? path_[static_cast<size_t>(pathIndex_)] : goal_, 0.0f);
        return;
    }
    // While hasPath_ is true pathIndex_ stays in range, because passing the last point clears the
    // flag. With corner and goal as the path, reaching the corner makes the index 1 and starts the
    // last leg; reaching the goal makes it 2 and ends the path.
    if (hasPath_ && SqrDistance(me, path_[static_cast<size_t>(pathIndex_)]) <= kArrivedSqr) {
        ++pathIndex_;
        if (static_cast<size_t>(pathIndex_) < path_.size()) {
            const bool last = static_cast<size_t>(pathIndex_) + 1 == path_.size();
            brain_->MoveTowards(!last, path_[static_cast<size_t>(pathIndex_)], 0.0f);
        } else {
            hasPath_ = false;
        }
    }
    if (RetreatTickEnds(me)) ChooseGoal();
}

// Both shot events end here and differ only in preShot; without parameters the shot is ignored.
void BattleRoyaleBotRetreatBehavior::Dodge(IDamageDealer* shooter, bool preShot) {
    BattleRoyaleBotAIController* c = Controller();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    if (!params) return;
    DodgeWhileRetreating(dodge_, shooter, preShot, params->ModeSettings().maxSqrDistanceToDodjeOnPreshoot, dodgeCooldown,
                         params);
}

void BattleRoyaleBotRetreatBehavior::OnShotAt(IDamageDealer* shooter) { Dodge(shooter, false); }
void BattleRoyaleBotRetreatBehavior::OnAboutToBeShot(IDamageDealer* shooter) { Dodge(shooter, true); }

void BattleRoyaleBotRetreatBehavior::OnPickableTaken(Engine::Component* pickable, PlayerBaseEntity* taker) {
    BattleRoyaleAIBotSubBehavior::OnPickableTaken(pickable, taker);
    BattleRoyaleBotAIController* c = Controller();
    Engine::Component* pack = healthPack_.Get();
    if (!c || !pickable || !pack) return;
    // The ids are compared as well, so another component that carries the same id also releases
    // the pack.
    if (pack == pickable || c->InfoOf(*pack).id == c->InfoOf(*pickable).id) {
        healthPack_ = nullptr;
        packChosen_ = goalChosen_ = false;
    }
}

bool BattleRoyaleBotRetreatBehavior::WantsPickable(Engine::Component* pickable) {
    BattleRoyaleBotAIController* c = Controller();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    // One pack at a time: while one is held, further offers are refused. Accepting reserves the
    // pack but leaves goal_ and goalChosen_ as they are.
    if (!c || !params || !pickable || healthPack_) return false;
    if (c->InfoOf(*pickable).type != PickableType::HealthPack) return false;
    const glm::vec3 at = pickable->transform()->position();
    const float d = SqrDistance(at, BotPosition());
    if (d >= params->LevelSettings().healthPackSqrDistanceToGo) return false;
    if (d <= nearSqrDistance || NoEnemyToward(at)) {
        healthPack_ = pickable;
        packChosen_ = true;
        return true;
    }
    return false;
}

}  // namespace BotAI

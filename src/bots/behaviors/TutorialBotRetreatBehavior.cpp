/*
 * Steers a fleeing tutorial bot to one hiding goal at a time. Activate picks a goal at once, and
 * Tick keeps it until RetreatTickEnds or a lost health pack calls for another. The shot callbacks
 * may interrupt the walk with a dodge, after which Tick sends the bot back to the same goal.
 * goalChosen_ ties these together: whatever clears it makes the next Tick call ChooseGoal again.
 * healthPack_ follows the pack behind the goal, so a pack that vanishes or is taken clears both.
 */
#include "bots/behaviors/TutorialBotRetreatBehavior.h"

#include <algorithm>
#include <cmath>

#include "bots/BotFacing.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotMoveToPoint.h"
#include "bots/BotPointsOfInterestController.h"
#include "bots/BotsRegistry.h"
#include "bots/TutorialBotAIController.h"
#include "bots/TutorialBotParameters.h"
#include "bots/brains/TutorialBotBrain.h"
#include "bots/planner/BotRandom.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "match/world/pickables/PickableItem.h"
#include "matchbase/BattleRoyaleZone.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;

void TutorialBotRetreatBehavior::Log(const char* choice) const {
    const PlayerBaseEntity* e = BotEntity();
    // The original's own words at error level, by design.
    Engine::Debug::LogError((e ? e->Nickname() : std::string()) + choice);
}

bool TutorialBotRetreatBehavior::NoEnemyToward(glm::vec3 point) {
    BotsRegistry* registry = controller_ ? controller_->Registry() : nullptr;
    return !registry || registry->NoVisibleEnemyToward(BotPosition(), point, kPackEnemyAngle);
}

void TutorialBotRetreatBehavior::Activate() {
    TutorialBotSubBehavior::Activate();
    dodge_.active = goalChosen_ = false;
    if (!controller_) return;
    // A fleeing bot heads straight for its cover.
    if (BotMoveToPoint* point = controller_->MovePoint()) point->SetFlag(false);
    controller_->SetState(CState::Walking, 0.0f);
    ChooseGoal();
}

void TutorialBotRetreatBehavior::Deactivate() {
    TutorialBotSubBehavior::Deactivate();
    if (BotMoveToPoint* point = controller_ ? controller_->MovePoint() : nullptr) point->SetFlag(true);
}

// Returns without setting goalChosen_ when the controller, brain, parameters or bot is missing, so
// Tick tries again on its next call.
void TutorialBotRetreatBehavior::ChooseGoal() {
    TutorialBotParameters* params = Parameters();
    PlayerBaseEntity* e = BotEntity();
    if (!controller_ || !brain_ || !params || !e) return;
    const glm::vec3 me = BotPosition();
    const auto* zone = Quillory::Match::BattleRoyaleZone::Instance();
    const glm::vec3 centre = brain_->ZoneCentre();
    // 1. The nearest health pack worth the walk.
    if (e->CurrentHealth() < e->MaxHealth()) {
        Quillory::Match::PickableItem* kept = nullptr;
        float best = 0.0f;
        for (Quillory::Match::PickableItem* pack : controller_->HealthPacks()) {
            if (!pack->IsSpawned()) continue;
            const glm::vec3 at = pack->transform()->position();
            const float fromBot = SqrDistance(at, me);
            // The margin is added to the squared radius, so it is in squared units: with a radius
            // of 10 the limit is 108, about 10.4 from the centre.
            if (zone && SqrDistance(at, centre) > zone->Radius() * zone->Radius() + kZoneMargin) continue;
            if (fromBot >= healthPackMaxSqrDistance) continue;
            // With the defaults a pack within 6 units (36 squared) is taken wherever the enemies
            // are; from there to about 14.1 (200 squared) no visible enemy may be in its
            // direction.
            if (fromBot > nearSqrDistance && !NoEnemyToward(at)) continue;
            if (!kept || fromBot < best) {
                kept = pack;
                best = fromBot;
            }
        }
        healthPack_ = kept;
    }
    if (Quillory::Match::PickableItem* pack = healthPack_.Get()) {
        goal_ = pack->transform()->position();
        Log(" RETREAT TO HEALTH PATCK");
        brain_->MoveTowards(false, goal_, 0.0f);
        goalChosen_ = true;
        return;
    }
    // 2. Already in cover from a player target: stay put.
    ITargetable* aim = controller_->Target();
    // Neither goal_ nor the walk is touched here; goalChosen_ alone keeps Tick from choosing again
    // next time.
    if (PlayerBehindCover(aim)) {
        Log(" Цель которая меня бьет за преградой остаюсь");
        goalChosen_ = true;
        return;
    }
    // 3. The hiding point of the nearest props cluster.
    glm::vec3 cover{0.0f};
    if (brain_->FindNearestPropsGroup(cover, me)) {
        goal_ = brain_->PointPastCover(cover);
        Log(" Иду за пропс");
    } else {
        // 4. A grass point toward the zone's centre, else a random point.
        bool found = false;
        // Logged for every point that qualifies; the last one is kept.
        for (const glm::vec3 at : GrassPointsTowardZone(me, centre)) {
            goal_ = at;
            found = true;
            Log(" Иду в траву");
        }
        if (!found) {
            const float r = params->RandomRetreatDistance();
            const float toEdge = zone ? zone->Radius() - glm::length(glm::vec2(me.x - centre.x, me.z - centre.z)) : 1e6f;
            // The target is passed on only when the bot is more than zoneEdgeDistance inside the
            // edge: with radius 40, a bot 10 from the centre has 30 left, over the default 25, so
            // it counts; at 20 from the centre it does not.
            goal_ = RandomRetreatPoint(me, centre, toEdge > zoneEdgeDistance && aim ? aim : nullptr, r);
            Log(" Иду рандомно");
        }
    }
    brain_->MoveTowards(false, goal_, 0.0f);
    goalChosen_ = true;
}

bool TutorialBotRetreatBehavior::IsSafeToStop(bool arrived) { return RetreatSafeToStop(arrived); }

void TutorialBotRetreatBehavior::Tick() {
    if (!controller_ || !brain_) return;
    // A pack that is no longer spawned is useless as a goal; the tick then ends after choosing a
    // new one.
    if (Quillory::Match::PickableItem* pack = healthPack_.Get(); pack && !pack->IsSpawned()) {
        healthPack_ = nullptr;
        goalChosen_ = false;
    }
    if (!goalChosen_) {
        ChooseGoal();
        return;
    }
    const glm::vec3 me = BotPosition();
    if (dodge_.active) {
        // While the dodge runs, the walk to goal_ is held off; when it ends the same goal is
        // resumed rather than chosen anew.
        if (!DodgeEnded(dodge_, me)) return;
        brain_->MoveTowards(false, goal_, 0.0f);
        return;
    }
    if (RetreatTickEnds(me)) ChooseGoal();
}

void TutorialBotRetreatBehavior::Dodge(IDamageDealer* shooter, bool preShot) {
    TutorialBotParameters* params = Parameters();
    if (!IsActive() || !params) return;
    DodgeWhileRetreating(dodge_, shooter, preShot, params->ModeSettings().maxSqrDistanceToDodjeOnPreshoot, dodgeCooldown,
                         params);
}

void TutorialBotRetreatBehavior::OnPickableTaken(Engine::Component* pickable, PlayerBaseEntity*) {
    // Only the pack being walked to matters. The new choice is left to the next Tick, not made
    // inside the callback.
    if (pickable && pickable == healthPack_.Get()) {
        healthPack_ = nullptr;
        goalChosen_ = false;
    }
}

}  // namespace BotAI

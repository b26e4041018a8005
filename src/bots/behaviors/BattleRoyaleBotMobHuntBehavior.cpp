/*
 * Sends the bot from one mob spawn point to the next and starts a skirmish once a living mob is in
 * range with a clear shot. Tick first discards a target that has left the registry or lies far
 * outside the zone, then, when the owning roam allows a decision, chooses a point and walks to it.
 * Events from the controller and the brain can drop the target between ticks. Farming ends by
 * emptying the registry's spawn points, after which Tick heads for the zone centre and lets the
 * roam select its phase.
 */
#include "bots/behaviors/BattleRoyaleBotMobHuntBehavior.h"

#include <algorithm>
#include <cmath>

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotsRegistry.h"
#include "bots/behaviors/BattleRoyaleBotRoamBehavior.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "bots/planner/BotRandom.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "matchbase/BattleRoyaleZone.h"
#include "matchbase/IMobThreats.h"
#include "platform/engine/Component.h"
#include "platform/engine/Services.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace BotAI {

using State = BattleRoyaleBotState;

BattleRoyaleBotMobHuntBehavior::Statics& BattleRoyaleBotMobHuntBehavior::S() {
    return Engine::World::Current().Statics<BattleRoyaleBotMobHuntBehavior>();
}

BattleRoyaleBotMobHuntBehavior::BattleRoyaleBotMobHuntBehavior(BotBrain& brain) : links(S().defaults) {
    Initialise(brain);
    // Both handlers are detached and capture this, so the destructor has to remove them with the
    // same key.
    const Engine::EventKey key = Engine::EventKey::Of(this);
    if (BattleRoyaleBotAIController* c = Controller()) {
        // Remembers which controller holds the handler, so the destructor removes it from that
        // one.
        subscribed_ = c;
        c->MobSpawnPointCleared.Add(key, [this](Engine::Component* p) { OnMobSpawnPointCleared(p); }).Detach();
    }
    brain_->ZoneEscapeStarted.Add(key, [this] { OnZoneEscapeStarted(); }).Detach();
}

BattleRoyaleBotMobHuntBehavior::~BattleRoyaleBotMobHuntBehavior() {
    const Engine::EventKey key = Engine::EventKey::Of(this);
    if (auto* c = subscribed_.Get()) c->MobSpawnPointCleared.Remove(key);
    // The brain owns the roam that owns this hunt, so it is still alive here.
    if (brain_) brain_->ZoneEscapeStarted.Remove(key);
}

void BattleRoyaleBotMobHuntBehavior::SetParent(BattleRoyaleAIBotSubBehavior* parent) {
    owner_ = dynamic_cast<BattleRoyaleBotRoamBehavior*>(parent);
}

// Compares by identity; a null point or a missing registry counts as not in the set.
bool BattleRoyaleBotMobHuntBehavior::InBotSet(const Engine::Component* point) const {
    const BattleRoyaleBotAIController* c = Controller();
    const BotsRegistry* r = c ? c->Registry() : nullptr;
    if (!r || !point) return false;
    const auto& set = r->MobSpawnPoints();
    return std::any_of(set.begin(), set.end(), [point](const auto& p) { return p.Get() == point; });
}

// Takes the point out of the registry as well, so ChooseTarget cannot pick it again. In the
// end-zone case it also shrinks the list that is measured against the quota.
void BattleRoyaleBotMobHuntBehavior::DropTarget() {
    Engine::Component* point = targetSpawnPoint_.Get();
    BattleRoyaleBotAIController* c = Controller();
    if (BotsRegistry* r = c ? c->Registry() : nullptr) r->RemoveMobSpawnPoint(point);
    if (endZoneMobs_) std::erase_if(endZoneMobList_, [point](const auto& p) { return !p || p.Get() == point; });
    targetSpawnPoint_ = nullptr;
}

void BattleRoyaleBotMobHuntBehavior::GiveUpFarming() {
    brain_->FollowingRoute = true;
    BattleRoyaleBotAIController* c = Controller();
    BotsRegistry* r = c ? c->Registry() : nullptr;
    if (!r) return;
    // The pointers are copied first because each removal changes the set being walked.
    std::vector<Engine::Component*> all;
    for (const auto& p : r->MobSpawnPoints()) all.push_back(p.Get());
    for (Engine::Component* p : all) r->RemoveMobSpawnPoint(p);
}

Engine::Component* BattleRoyaleBotMobHuntBehavior::BestOf(const std::vector<Engine::Component*>& points) const {
    Engine::Component* best = nullptr;
    for (Engine::Component* p : points) {
        if (!p) continue;
        // A negative comparison puts p ahead of best, so on a tie the earlier point stays. An
        // empty list gives null.
        if (!best || brain_->CompareMobSpawnPoints(p, best) < 0) best = p;
    }
    return best;
}

// Works in one of three ways: the first call takes the best point and decides whether this is
// end-zone farming; later calls then either work through the end-zone list or weigh the bot's
// gems. Leaving the target null makes Tick walk to the zone centre.
void BattleRoyaleBotMobHuntBehavior::ChooseTarget() {
    BattleRoyaleBotAIController* c = Controller();
    BotsRegistry* r = c ? c->Registry() : nullptr;
    if (!r) return;
    std::vector<Engine::Component*> set;
    for (const auto& p : r->MobSpawnPoints()) {
        if (Engine::Component* point = p.Get()) set.push_back(point);
    }
    if (firstSelection_) {
        firstSelection_ = false;
        Engine::Component* best = BestOf(set);
        targetSpawnPoint_ = best;
        const int32_t current = links.currentEndZoneConnection ? links.currentEndZoneConnection() : 0;
        // Without a best point or the lookup link this is false, and later choices go by gems.
        endZoneMobs_ = best && links.endZoneConnectionOf && links.endZoneConnectionOf(best) == current;
        if (endZoneMobs_) {
            endZoneMobList_.clear();
            if (links.endZoneSpawnPoints) {
                for (Engine::Component* p : links.endZoneSpawnPoints(current)) endZoneMobList_.emplace_back(p);
            }
            // Integer half of the starting count: with 7 points the quota is 3, so farming goes on
            // while 3 remain and stops at 2.
            endZoneQuota_ = static_cast<int32_t>(endZoneMobList_.size()) / 2;
        }
        return;
    }
    if (endZoneMobs_) {
        std::erase_if(endZoneMobList_, [](const auto& p) { return !p; });
        if (static_cast<int32_t>(endZoneMobList_.size()) >= endZoneQuota_) {
            std::vector<Engine::Component*> living;
            for (const auto& p : endZoneMobList_) {
                // A killed mob's point still counts towards the quota until it is dropped, but it
                // is not chosen.
                ITargetable* mob = MobOf(p.Get());
                if (mob && !IsKilled(mob)) living.push_back(p.Get());
            }
            if (Engine::Component* best = BestOf(living)) {
                targetSpawnPoint_ = best;
                return;
            }
            // Reached when no listed mob is alive, even with the quota still met; farming then
            // ends below.
            endZoneMobList_.clear();
        }
        // Half of the final zone's mobs are gone: the bot gives up farming.
        GiveUpFarming();
        return;
    }
    PlayerBaseEntity* e = BotEntity();
    const int32_t gems = e && links.currentGems ? links.currentGems(*e) : 0;
    // The draw varies the limit between decisions: with 3 gems the bot always goes on farming,
    // with 7 it always gives up.
    if (BotRandom::Range(4, 6) >= gems) {
        targetSpawnPoint_ = BestOf(set);
    } else {
        GiveUpFarming();
    }
}

// The link, when set, replaces the world's mob service entirely and receives the point even if it
// is null.
BattleRoyaleBotMobHuntBehavior::ITargetable* BattleRoyaleBotMobHuntBehavior::MobOf(Engine::Component* point) const {
    if (links.mobOf) return links.mobOf(point);
    BattleRoyaleBotAIController* c = Controller();
    return c && point ? Engine::Services::Of(*c->world()).Get<Quillory::Match::IMobThreats>().MobAt(point) : nullptr;
}

void BattleRoyaleBotMobHuntBehavior::Activate() {
    BattleRoyaleAIBotSubBehavior::Activate();
    brain_->StopMoving();
    // ChooseTarget runs only without a target, so each activation makes a fresh choice.
    targetSpawnPoint_ = nullptr;
}

void BattleRoyaleBotMobHuntBehavior::Deactivate() {
    BattleRoyaleAIBotSubBehavior::Deactivate();
    targetSpawnPoint_ = nullptr;
}

void BattleRoyaleBotMobHuntBehavior::Tick() {
    BattleRoyaleBotAIController* c = Controller();
    BotsRegistry* r = c ? c->Registry() : nullptr;
    if (!c || !r || !owner_) return;
    if (owner_->FollowTeammate(followingTeammate_, kTeammateFarSqr)) return;
    // The point may have been removed from the registry since it was chosen. Movement is left
    // alone if the bot is on its way to a pickable.
    if (targetSpawnPoint_ && !InBotSet(targetSpawnPoint_.Get())) {
        targetSpawnPoint_ = nullptr;
        if (!brain_->GoingForPickable()) brain_->StopMoving();
    }
    // Checked before CanDecide, so a point is dropped even while the bot is still walking to it.
    if (Engine::Component* point = targetSpawnPoint_.Get()) {
        const auto* zone = Quillory::Match::BattleRoyaleZone::Instance();
        if (zone && zone->IsFarOutside(point->transform()->position())) DropTarget();
    }
    if (!owner_->CanDecide()) return;
    if (!targetSpawnPoint_ && !brain_->NoMobSpawnPointsLeft()) ChooseTarget();
    Engine::Component* point = targetSpawnPoint_.Get();
    if (!point) {
        brain_->MoveTowards(true, ZoneCentre(), 0.0f);
        owner_->SelectPhase();
        return;
    }
    const glm::vec3 at = point->transform()->position();
    const float speed = brain_->MoveSpeed();
    const float d = SqrDistance(BotPosition(), at);
    // Decide again roughly when the bot should have arrived.
    owner_->MoveTowardsFor(at, speed > 0.0f ? std::sqrt(d) / speed : 0.0f, true);
    if (d >= fightSqrDistance) return;
    ITargetable* mob = MobOf(point);
    // The bot is close enough to fight but nothing is alive here, so the point is dropped and the
    // walk stopped.
    if (!mob || IsKilled(mob)) {
        DropTarget();
        owner_->StopMoving();
        return;
    }
    auto* finder = c->BotLocalPlayer() ? c->BotLocalPlayer()->TargetFinder() : nullptr;
    // The current aim target skips the random range limit, but it still needs a clear shot and a
    // bot outside obstacles.
    if (!c->InsideBotObstacle() && (mob == c->Target() || d <= c->RandomAttackDistanceSqr()) && finder &&
        finder->HasClearShot(mob, true)) {
        c->SetSecondaryTarget(mob);
        brain_->SetState(State::Skirmish);
    }
}

void BattleRoyaleBotMobHuntBehavior::OnMobSpawnPointCleared(Engine::Component* point) {
    // Other points being cleared do not disturb the current walk.
    if (!point || point != targetSpawnPoint_.Get()) return;
    targetSpawnPoint_ = nullptr;
    // The handler stays subscribed while the roam is inactive, and must not stop another state's
    // movement then.
    if (owner_ && owner_->IsActive()) owner_->StopMoving();
}

void BattleRoyaleBotMobHuntBehavior::OnZoneEscapeStarted() {
    // Escaping the zone abandons the point for good, since DropTarget also removes it from the
    // registry.
    if (targetSpawnPoint_) DropTarget();
}

}  // namespace BotAI

/*
 * Runs a battle-royale bot on top of the shared base controller. Spawning sets the fighting style,
 * low-health mark and ability name, starts the zone watch and activates the brain; after that the
 * watch refreshes the zone flags while the frame update does the thinking and acting. Match events
 * maintain the lists of known pickables and relay area strikes and cleared mob points. Questions
 * about the match world go through replaceable links, several of which have a fallback here.
 * Teardown ends the watch and the strike subscription, so that a later spawn can set them up
 * again.
 */
#include "bots/BattleRoyaleBotAIController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "abilities/PlayerAbilitiesController.h"
#include "bots/BattleRoyaleBotParameters.h"
#include "bots/BotAISettings.h"
#include "bots/BotFacing.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotMoveToPoint.h"
#include "bots/BotsRegistry.h"
#include "bots/NavMeshAgentController.h"
#include "bots/planner/BotRandom.h"
#include "core/tools/QuilTools.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "match/scene/IMatchModeState.h"
#include "matchbase/BattleRoyaleZone.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/GameObject.h"
#include "matchbase/IMobThreats.h"
#include "platform/engine/Services.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshAgent.h"

namespace BotAI {

using Quillory::Match::PickableType;
using State = BaseBotAIController::ControllerState;

namespace {

bool IsHealthPack(PickableType t) {
    return t == PickableType::HealthPack || t == PickableType::HealthPackFromPlayer;
}

}  // namespace

BattleRoyaleBotAIController::BrStatics::Statics& BattleRoyaleBotAIController::BrS() {
    return Engine::World::Current().Statics<BrStatics>();
}

void BattleRoyaleBotAIController::Awake() {
    BaseBotAIController::Awake();
    // Each link is named here one by one, so a new member of the link struct gets no world default
    // until it is added to this list.
    Engine::TakeUnset(brLinks, world()->Statics<BrStatics>().defaults, &BrLinks::pickableInfo,
                      &BrLinks::distanceToEdge, &BrLinks::isZoneDealer, &BrLinks::areaStrikes,
                      &BrLinks::zonePoints);
}

void BattleRoyaleBotAIController::Init() {
    BaseBotAIController::Init();
    // Stays null when the parameters are of another kind; the zone watch then works without level
    // settings.
    brParameters_ = dynamic_cast<BattleRoyaleBotParameters*>(Parameters());
}

glm::vec3 BattleRoyaleBotAIController::BotPosition() const {
    const PlayerBaseEntity* e = Entity();
    return e ? e->transform()->position() : glm::vec3(0.0f);
}

void BattleRoyaleBotAIController::OnPlayerSpawned(PlayerBaseEntity* entity) {
    // The event can concern another player, so it is compared with the bot's own entity.
    if (!entity || entity != Entity()) return;
    const bool newbie = links.isNewbie && links.isNewbie();
    // A targeting distance of 6 makes a close-range fighter in any match; at 6.5 it takes a
    // newbie's match.
    SetCloseRangeFighter(TargetFindDistance() <= kCloseRangeDistance || newbie);
    SetAttackBoundsFromTargetDistance();
    // Uses the health at this moment: a bot spawning with 4000 gets a mark of 2000, which stays
    // until its next spawn.
    lowHealthLimit_ = kLowHealthShareAtSpawn * entity->CurrentHealth();
    // A respawn comes through here again. The running check prevents a second watch, as the flag
    // below prevents a second strike subscription.
    if (!zoneWatch_.IsRunning()) zoneWatch_ = StartCoroutine(ZoneWatch());
    if (brLinks.areaStrikes && !strikesSubscribed_) {
        brLinks.areaStrikes(*this, true);
        strikesSubscribed_ = true;
    }
    if (const auto* abilities = entity->GetComponent<Quillory::Abilities::PlayerAbilitiesController>()) {
        const auto& names = abilities->AbilityNames();
        // The last listed ability is the one the bot uses; with an empty list the earlier name
        // stays.
        if (!names.empty()) abilityName_ = names.back();
    }
    training_ = Mode() == GameMode::BattleRoyaleTraining;
    BaseBotAIController::OnPlayerSpawned(entity);
    if (IsMine() && Brain()) Brain()->Activate(*this);
}

// Zone ---------------------------------------------------------------------------------------------

float BattleRoyaleBotAIController::DistanceToZoneEdge(glm::vec3 point) const {
    if (brLinks.distanceToEdge) return brLinks.distanceToEdge(point);
    const auto* zone = Quillory::Match::BattleRoyaleZone::Instance();
    // Without a zone every point is deep inside.
    if (!zone) return 1e6f;
    // Height is ignored. A point offset by 30 in x and 40 in z is 50 from the centre, so a radius
    // of 60 gives 10 and a radius of 45 gives -5.
    const glm::vec3 centre = zone->CurrentCenter();
    const glm::vec2 d(point.x - centre.x, point.z - centre.z);
    return zone->Radius() - glm::length(d);
}

void BattleRoyaleBotAIController::ZoneWatchPass() {
    // A skipped pass leaves both zone flags as they were, and with them the pace of the routine.
    if (!Started() || IsKilled() || !Entity()) return;
    const float e = DistanceToZoneEdge(BotPosition());
    nearZoneEdge_ = e <= kNearEdge;
    // Reaction is forced outside the zone and just within its edge. Returning here also keeps
    // negative distances away from the squared test below, where -5 would count the same as 5
    // inside.
    if (e < kInsideEdge) {
        zoneReact_ = true;
        return;
    }
    const auto* level = brParameters_ ? brParameters_->ModeLevelSettings() : nullptr;
    // The limit is a squared distance drawn anew on each pass: at 8 from the edge the bot reacts
    // if the draw is at least 64. Without level settings the limit is 0, which a distance of 1 or
    // more never meets.
    const float r = level ? BotRandom::Range(level->minSqrDistanceToReactZone, level->maxSqrDistanceToReactZone) : 0.0f;
    zoneReact_ = e * e <= r;
}

Engine::Routine BattleRoyaleBotAIController::ZoneWatch() {
    // The loop has no exit of its own: death merely makes the passes return early, and Teardown
    // stops the routine.
    for (;;) {
        ZoneWatchPass();
        // Every frame while heading for the zone, else once a second.
        if (zoneReact_) {
            co_await Engine::NextFrame{};
        } else {
            co_await Engine::WaitForSeconds(kZoneCheckWait);
        }
    }
}

void BattleRoyaleBotAIController::OnDamaged(float amount, IDamageDealer* dealer) {
    BaseBotAIController::OnDamaged(amount, dealer);
    // Damage from the zone raises both flags at once instead of waiting for the next pass, which
    // works them out again from the distance.
    if (dealer && brLinks.isZoneDealer && brLinks.isZoneDealer(dealer)) {
        zoneReact_ = true;
        nearZoneEdge_ = true;
    }
}

void BattleRoyaleBotAIController::OnAreaStrike(glm::vec3 point, float sqrRadius, float distance) {
    if (!IsMine()) return;
    const glm::vec3 d = BotPosition() - point;
    // The share scales the squared radius: radius 10 gives a limit of 110, so the warning reaches
    // about 10.5 units. Height counts in this distance.
    if (glm::dot(d, d) <= kStrikeRadiusShare * sqrRadius) RaiseAreaStrikeWarning(point, sqrRadius, distance);
}

// Pickables and mobs -------------------------------------------------------------------------------

BattleRoyaleBotAIController::PickableInfo BattleRoyaleBotAIController::InfoOf(Engine::Component& item) const {
    if (brLinks.pickableInfo) return brLinks.pickableInfo(item);
    // The type stays at its default, a gem, so without the link no item enters the health-pack
    // list.
    PickableInfo info;
    info.id = item.gameObject()->name();
    return info;
}

std::vector<Engine::Component*> BattleRoyaleBotAIController::Live(const Items& items) {
    std::vector<Engine::Component*> out;
    for (const auto& i : items) {
        // References whose object is gone are left out of the answer but stay in the list until
        // ForgetPickable next runs.
        if (Engine::Component* c = i.Get()) out.push_back(c);
    }
    return out;
}

bool BattleRoyaleBotAIController::Contains(const Items& items, const Engine::Component* item) {
    return std::any_of(items.begin(), items.end(), [item](const auto& i) { return i.Get() == item; });
}

void BattleRoyaleBotAIController::OnPickableSpawned(Engine::Component* item) {
    if (!item) return;
    const glm::vec3 at = item->transform()->position();
    // Outside the zone or at its edge: not worth knowing.
    if (DistanceToZoneEdge(at) < kInsideEdge) return;
    const PickableInfo info = InfoOf(*item);
    // Reach is judged at spawn, and the item stays in the list chosen here until it is forgotten.
    // The base handler hears of reachable items only.
    if (Parameters() && Parameters()->IsInReach(at)) {
        if (!Contains(reachable_, item)) reachable_.emplace_back(item);
        BaseBotAIController::OnPickableSpawned(item);
    } else if (!Contains(unreachable_, item)) {
        unreachable_.emplace_back(item);
    }
    // Health packs are listed a second time, whether reachable or not.
    if (IsHealthPack(info.type) && !Contains(healthPacks_, item)) healthPacks_.emplace_back(item);
}

void BattleRoyaleBotAIController::ForgetPickable(Engine::Component* item) {
    // Besides the given item this matches dead references, so each call also tidies the three
    // lists.
    const auto gone = [item](const auto& i) { return !i || i.Get() == item; };
    std::erase_if(reachable_, gone);
    std::erase_if(unreachable_, gone);
    std::erase_if(healthPacks_, gone);
}

// The picker is null when DropPickable gives an item up without anyone having taken it.
void BattleRoyaleBotAIController::OnPickableTaken(Engine::Component* item, PlayerBaseEntity* picker) {
    ForgetPickable(item);
    BaseBotAIController::OnPickableTaken(item, picker);
}

void BattleRoyaleBotAIController::OnMobDied(glm::vec3 position, IDamageDealer*, bool, Engine::Component* mob) {
    if (!Parameters() || !Parameters()->IsInReach(position)) return;
    // The bots keep the mob's spawn point, not the mob.
    Engine::Component* point = Engine::Services::Of(*world()).Get<Quillory::Match::IMobThreats>().SpawnPointOf(mob);
    if (!point) return;
    // The point leaves the registry before the event is raised, so that listeners choosing a new
    // goal do not meet it there again.
    if (Registry()) Registry()->RemoveMobSpawnPoint(point);
    RaiseMobSpawnPointCleared(point);
}

// Abilities ----------------------------------------------------------------------------------------

Quillory::Abilities::PlayerAbilitiesController* BattleRoyaleBotAIController::AbilitiesController() {
    PlayerBaseEntity* e = Entity();
    return e ? abilities_.Of(*e->gameObject()) : nullptr;
}

bool BattleRoyaleBotAIController::CanUseAbility() {
    BotBrain* brain = Brain();
    PlayerBaseEntity* e = Entity();
    if (!brain || !brain->CanUseAbility || !e || e->IsStunned()) return false;
    auto* abilities = AbilitiesController();
    // An ability that is still running refuses a second use before the controller is asked.
    if (!abilities || abilities->IsAbilityActive(abilityName_)) return false;
    return abilities->CanActivateAbility(abilityName_, 0);
}

void BattleRoyaleBotAIController::UseAbility() {
    auto* abilities = AbilitiesController();
    if (!abilities) return;
    // Price and name are both taken from the last entry of their lists, so the two lists must end
    // with the same ability. The checks of CanUseAbility are not repeated here; callers ask it
    // first.
    const float price = AbilityInfos().empty() ? 0.0f : static_cast<float>(AbilityInfos().back().price);
    abilities->ActivateAbility(abilityName_, price);
}

BaseBotAIController::ITargetable* BattleRoyaleBotAIController::FindTarget() {
    // The training flag is set at spawn; until then the base search is used. Training searches the
    // world's target records and finds nothing if the finder or the records are missing.
    if (!training_) return BaseBotAIController::FindTarget();
    auto* finder = BotLocalPlayer() ? BotLocalPlayer()->TargetFinder() : nullptr;
    auto* targets = Quillory::Match::InGameTargets::Of(*world());
    return finder && targets ? finder->FindBattleRoyaleTarget(targets->TargetRecords()) : nullptr;
}

// Match start, teleport, teardown ------------------------------------------------------------------

void BattleRoyaleBotAIController::OnRoundStarted() {
    BaseBotAIController::OnRoundStarted();
    if (IsMine()) {
        if (BotBrain* brain = Brain()) brain->BindTeammate(Engine::Services::Of(*world()).Get<Quillory::Match::IMatchModeState>().IsTeamMatch());
        if (BotMoveToPoint* point = MovePoint()) point->SnapPointerToBot();
    }
    if (brLinks.zonePoints) {
        // The link returns its lists by value, so each bot holds its own copy and can change it
        // through the accessors without touching another bot's.
        grassPoints_ = brLinks.zonePoints(false);
        camperSpots_ = brLinks.zonePoints(true);
    }
}

void BattleRoyaleBotAIController::OnTeleported(glm::vec3, glm::quat) {
    if (!IsMine()) return;
    // Moves the goal to the bot's new place and halts the agent, so that it does not walk on
    // toward a point chosen before the jump.
    if (BotMoveToPoint* point = MovePoint()) point->SnapPointerToBot();
    if (NavigationAgent()) NavigationAgent()->Stop();
}

void BattleRoyaleBotAIController::Teardown() {
    BaseBotAIController::Teardown();
    if (zoneWatch_.IsRunning()) StopCoroutine(zoneWatch_);
    zoneWatch_ = nullptr;
    // Unsubscribes only after a matching subscription; clearing the flag lets the next spawn
    // subscribe anew.
    if (strikesSubscribed_ && brLinks.areaStrikes) brLinks.areaStrikes(*this, false);
    strikesSubscribed_ = false;
}

// Frame loop ---------------------------------------------------------------------------------------

void BattleRoyaleBotAIController::UpdateFrame() {
    PlayerBaseEntity* e = Entity();
    NavMeshAgentController* nav = NavigationAgent();
    if (!IsMine() || !e || !nav) return;
    Engine::AI::NavMeshAgent* agent = nav->Agent();
    const auto stopAgent = [agent] {
        // The stop is sent only to an enabled agent that stands on the mesh.
        if (agent && agent->enabled() && agent->isOnNavMesh()) agent->SetIsStopped(true);
    };
    // Until the start the bot is held still on every frame: velocity zeroed, agent stopped and the
    // entity marked as not moving. Thinking begins only after that.
    if (!Started()) {
        if (agent) agent->SetVelocity(glm::vec3(0.0f));
        stopAgent();
        e->SetMoving(false);
        return;
    }
    ThinkAndAct(true);
}

void BattleRoyaleBotAIController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BattleRoyaleBotAIController>("BattleRoyaleBotAIController");
}

}  // namespace BotAI

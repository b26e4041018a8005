/*
 * Gives the brain states shared reads of the bot, its targets and its ammo, plus the dodge and
 * retreat steps that several states can reuse. The reads start from the controller reached through
 * core_, so before BindCore they fall back to null, false or the origin. A retreating state feeds
 * shot events into DodgeWhileRetreating, counts the dodge down with DodgeEnded, and lets
 * RetreatTickEnds decide whether to switch state or pick a new goal. Distances are compared
 * squared throughout, so limits passed in must be squared too.
 */
#include "bots/brains/BotCoreSubBehavior.h"

#include "bots/BaseBotAIController.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotFacing.h"
#include "bots/BotParameters.h"
#include "bots/BotPointsOfInterestController.h"
#include "bots/BotsRegistry.h"
#include "bots/FightingBotParameters.h"
#include "bots/planner/BotRandom.h"
#include "bots/brains/BotBrainCore.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/BaseWeapon.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace BotAI {

BaseBotAIController* BotCoreSubBehavior::CoreController() const { return core_ ? core_->ModeController() : nullptr; }

float BotCoreSubBehavior::Now() const { return Engine::Time::time(); }
float BotCoreSubBehavior::DeltaTime() const { return Engine::Time::deltaTime(); }

BotCoreSubBehavior::PlayerBaseEntity* BotCoreSubBehavior::BotEntity() const {
    const BaseBotAIController* c = CoreController();
    return c ? c->Entity() : nullptr;
}

glm::vec3 BotCoreSubBehavior::BotPosition() const {
    const PlayerBaseEntity* e = BotEntity();
    return e ? e->transform()->position() : glm::vec3(0.0f);
}

// Prefers the damageable's main transform, then the aim point, and gives the origin for a null
// target. The origin is also a real place, so callers that care must check for null first.
glm::vec3 BotCoreSubBehavior::PositionOf(ITargetable* target) {
    auto* d = target ? target->Damageable() : nullptr;
    Engine::Transform* t = d ? d->mainTransform() : nullptr;
    return t ? t->position() : (target ? target->AimPoint() : glm::vec3(0.0f));
}

float BotCoreSubBehavior::SqrDistance(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

bool BotCoreSubBehavior::IsPlayer(ITargetable* target) { return dynamic_cast<PlayerBaseEntity*>(target) != nullptr; }

// Players are ruled out before the facts are asked for, and the costly facts are left out because
// only isMob is read.
bool BotCoreSubBehavior::IsMob(ITargetable* target) const {
    if (!target || IsPlayer(target)) return false;
    const BaseBotAIController* c = CoreController();
    const BotParameters* params = c ? c->Parameters() : nullptr;
    return params && params->Facts(target, BotParameters::CostlyFacts::None).isMob;
}

// Needs a bound core: without a controller nothing is subscribed. Hits are heard from the weapon
// the entity holds at the moment of the call. Each call adds another set of handlers, so call it
// once.
void BotCoreSubBehavior::SubscribeToFight() {
    BaseBotAIController* c = CoreController();
    if (!c) return;
    const Engine::EventKey key = Engine::EventKey::Of(this);
    fightHandlers_.push_back(c->SecondaryTargetKilled.Add(
        key, [this](CombatConstructionSystem::IDamageable* d) { OnSecondaryTargetKilled(d); }));
    fightHandlers_.push_back(c->ShotAt.Add(key, [this](IDamageDealer* d) { OnShotAt(d); }));
    fightHandlers_.push_back(c->AboutToBeShotAt.Add(key, [this](IDamageDealer* d) { OnAboutToBeShot(d); }));
    PlayerBaseEntity* e = c->Entity();
    if (Quillory::Match::BaseWeapon* w = e ? e->Weapon() : nullptr)
        fightHandlers_.push_back(w->Attacked.Add(key, [this](ITargetable* t) { OnWeaponHit(t); }));
}

bool BotCoreSubBehavior::MagazineFull() const {
    const BaseBotAIController* c = CoreController();
    const auto* local = c ? c->BotLocalPlayer() : nullptr;
    const auto* ammo = local ? local->ammo.Get() : nullptr;
    return !ammo || ammo->IsFull();
}

bool BotCoreSubBehavior::MagazineCanFire() const {
    const BaseBotAIController* c = CoreController();
    const auto* local = c ? c->BotLocalPlayer() : nullptr;
    const auto* ammo = local ? local->ammo.Get() : nullptr;
    return !ammo || ammo->CanShoot();
}

void BotCoreSubBehavior::DodgeWhileRetreating(RetreatDodge& dodge, IDamageDealer* shooter, bool preShot,
                                              float sqrLimit, float cooldown, FightingBotParameters* params) {
    PlayerBaseEntity* e = BotEntity();
    BaseBotAIController* c = CoreController();
    auto* threat = dynamic_cast<ITargetable*>(shooter);
    if (!params || !e || !threat || !core_ || !c) return;
    // A running dodge restarts only once the cooldown has ended.
    if (Now() < dodge.cooldownEnd && (dodge.active || e->IsInAttack())) return;
    const float d = SqrDistance(BotPosition(), PositionOf(threat));
    // The two cases are opposites. With a limit of 100, a coming shot from 8 units (64) is dodged
    // and one from 12 units (144) ignored, while a shot already fired is dodged from 12 units and
    // ignored from 8.
    if (preShot ? d > sqrLimit : d <= sqrLimit) return;
    // Only a mob's fired shot has to pass the tuning's check; a player's shot goes straight on to
    // the sidestep.
    if (!preShot && IsMob(threat) && !params->ShouldDodgeShot(true)) return;
    // The cooldown starts only when a sidestep was found, so a failed try leaves the next shot
    // free to try again.
    if (core_->Sidestep(threat, dodge.point, dodge.time)) {
        dodge.active = true;
        dodge.cooldownEnd = Now() + cooldown;
        c->SetState(BaseBotAIController::ControllerState::Walking, 0.0f);
    }
}

bool BotCoreSubBehavior::DodgeEnded(RetreatDodge& dodge, glm::vec3 me) const {
    dodge.time -= DeltaTime();
    if (dodge.time > 0.0f && SqrDistance(me, dodge.point) > kDodgeArrivedSqr) return false;
    dodge.time = 0.0f;
    dodge.active = false;
    return true;
}

bool BotCoreSubBehavior::RetreatSafeToStop(bool arrived) const {
    // The enemy fled from is judged first: no more need to retreat ends it at once, and being
    // within about 19 units keeps it going. Only a farther enemy, or none, leaves the answer to
    // what the registry sees.
    if (PlayerBaseEntity* enemy = core_ ? core_->RetreatFrom() : nullptr) {
        if (!core_->ShouldRetreat(enemy)) return true;
        if (SqrDistance(enemy->transform()->position(), BotPosition()) <= kThreatSqr) return false;
    }
    const BaseBotAIController* c = CoreController();
    BotsRegistry* registry = c ? c->Registry() : nullptr;
    if (!registry || !registry->AnyEnemyVisible()) return true;
    if (!arrived) return false;
    // The integer range yields 0 or 1, so a bot at its goal with an enemy in view stops about half
    // the time.
    return BotRandom::Range(0, 2) == 1;
}

bool BotCoreSubBehavior::RetreatTickEnds(glm::vec3 me) const {
    const BaseBotAIController* c = CoreController();
    if (!c || !core_) return false;
    const BotBrainCore::Definition& def = core_->Def();
    // Arrival is within about 1.4 units of the move destination. Only an unsafe arrival returns
    // true; after a state switch the result is false, so the caller picks no new goal.
    if (SqrDistance(c->MovePointDestination(), me) <= kArrivedSqr) {
        if (!RetreatSafeToStop(true)) return true;
        core_->SwitchTo(def.exploring);
    } else if (RetreatSafeToStop(false)) {
        core_->SwitchTo(IsPlayer(c->Target()) ? def.skirmish : def.exploring);
    }
    return false;
}

std::vector<glm::vec3> BotCoreSubBehavior::GrassPointsTowardZone(glm::vec3 me, glm::vec3 centre) {
    std::vector<glm::vec3> points;
    const auto* poi = BotPointsOfInterestController::Instance();
    if (!poi) return points;
    for (const auto& point : poi->GetPoints(0, PointOfInterestType::Grass)) {
        if (!point) continue;
        const glm::vec3 at = point->Position();
        const float d = SqrDistance(at, me);
        // The ring runs from about 12.2 to 22.4 units: nearer grass gains too little distance, and
        // farther grass is left out.
        if (d <= kGrassMinSqr || d > kGrassMaxSqr) continue;
        // Keeps points in the half plane facing the centre, so a retreat into grass does not lead
        // away from the zone.
        if (BotFacing::FlatAngle(at - me, centre - me) >= kGrassZoneAngle) continue;
        points.push_back(at);
    }
    return points;
}

bool BotCoreSubBehavior::PlayerBehindCover(ITargetable* target) const {
    const BaseBotAIController* c = CoreController();
    if (!c || !IsPlayer(target)) return false;
    auto* finder = c->BotLocalPlayer() ? c->BotLocalPlayer()->TargetFinder() : nullptr;
    return finder && !finder->HasClearShot(target, true);
}

glm::vec3 BotCoreSubBehavior::RandomRetreatPoint(glm::vec3 me, glm::vec3 centre, ITargetable* awayFrom, float distance) {
    glm::vec3 dir = awayFrom ? me - PositionOf(awayFrom) : centre - me;
    dir.y = 0.0f;
    const float l = glm::length(dir);
    // When the bot stands exactly on the reference point there is no direction to normalise, so a
    // fixed one avoids dividing by zero.
    dir = l > 0.0f ? dir / l : glm::vec3(0, 0, 1);
    const glm::vec2 jitter = BotRandom::InsideUnitCircle();
    // The jitter reaches half the distance in the ground plane: with a distance of 20 the point
    // lies 10 to 30 units from the bot. Reachability is not checked here.
    return me + dir * distance + glm::vec3(jitter.x, 0.0f, jitter.y) * distance * 0.5f;
}

}  // namespace BotAI

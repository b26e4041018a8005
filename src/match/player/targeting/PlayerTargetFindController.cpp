/*
 * Chooses a player's target by filtering the match's list and letting the valid targets compete in
 * pairs. FindTarget takes the list to ChooseTarget, which calls IsValidTarget on the entries and
 * Compare on the survivors; Compare adds weights for shot, kind, distance, aim, health and recent
 * fights. Events subscribed in Init feed the fight flags, and coroutines clear them again, time
 * the cooldown and watch the line to a mob. Init must come before a search because it sets the
 * entity, the ray mask and the distance bands, and OnDestroy undoes its subscriptions.
 */
#include "match/player/targeting/PlayerTargetFindController.h"

#include <glm/gtx/norm.hpp>

#include "abilities/BuffsManager.h"
#include "match/player/entity/BuffType.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/weapons/BaseWeapon.h"
#include "matchbase/GameMode.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/World.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace Quillory::Match {

void PlayerTargetFindController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerTargetFindController>("PlayerTargetFindController");
}

using CombatConstructionSystem::IDamageable;

namespace {
glm::vec3 PositionOf(ITargetable* t) {
    IDamageable* d = t ? t->Damageable() : nullptr;
    return d && d->mainTransform() ? d->mainTransform()->position() : glm::vec3(0);
}
// The target must have a damageable, which IsValidTarget has checked for those that reach Compare.
// A maximum of 0 gives 0 and avoids the division.
float HealthFraction(ITargetable* t) {
    auto p = t->Damageable()->Parameters();
    const float max = p.maxHealth();
    return max > 0 ? p.currentHealth() / max : 0.0f;
}
float Angle(glm::vec3 a, glm::vec3 b) {
    const float la = glm::length(a), lb = glm::length(b);
    // A zero vector has no direction; it counts as straight ahead.
    if (la == 0 || lb == 0) return 0;
    // Rounding can put the quotient slightly beyond 1, where acos gives NaN, hence the clamp.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}
}  // namespace

PlayerTargetFindController::Statics& PlayerTargetFindController::S() {
    return Engine::World::Current().Statics<PlayerTargetFindController>();
}

void PlayerTargetFindController::Init(PlayerBaseEntity* entity) {
    Engine::TakeUnset(links, S().defaults, &Links::currentMode, &Links::isMatchRunning, &Links::isUnitVisible,
                      &Links::isInCameraView, &Links::buffMultiplier, &Links::floorCursorDirection);
    entity_ = entity;
    mask_ = Engine::LayerMask::GetMask({"Player", "Enemy", "Default"});
    // Keeps a repeated Init from adding the bands twice.
    bands_.clear();
    const float count = static_cast<float>(kBandLimits.size());
    for (size_t i = 0; i < kBandLimits.size(); ++i) {
        // Limits are squared to match squared distances, and the score drops one unit per band.
        // Three limits would give 4, 3 and 2 units, and Compare gives 1 beyond the last. The
        // limits must rise, since Compare takes the first that fits.
        bands_.emplace_back(kBandLimits[i] * kBandLimits[i], (count + 1 - static_cast<float>(i)) * kBandUnit);
    }
    // One key made from this object marks the subscriptions, so that OnDestroy can remove them
    // after their handles are detached.
    const auto key = Engine::EventKey::Of(this);
    auto& s = PlayerBaseEntity::S();
    s.AnyPlayerHit.Add(key, [this](PlayerBaseEntity* victim, CombatConstructionSystem::IDamageDealer* dealer,
                                   float, const CombatConstructionSystem::DamageParams&) {
        if (!dealer) return;
        // Only fights of the local player count: whoever hurts them is marked, and so is whomever
        // they hurt. Hits between others change nothing.
        if (victim->IsLocalPlayer()) {
            MarkDamagedBy(dealer->idDealer());
        } else if (auto* p = dynamic_cast<PlayerBaseEntity*>(dealer); p && p->IsLocalPlayer()) {
            MarkDamaged(victim->PlayerId());
        }
    }).Detach();
    s.AnyPlayerSpawned.Add(key, [this](PlayerBaseEntity* e) { EnsureRelation(e->PlayerId()); }).Detach();
    Abilities::BuffsManager::Of(*world()).BuffChanged().Add(
        key, [this](const std::string& receiverId, BuffType type, bool on) { OnBuffChanged(receiverId, type, on); }).Detach();
    // An unset link counts as a running match. Players who spawn later get their entry from the
    // spawn event above.
    if (!links.isMatchRunning || links.isMatchRunning()) AddEnemyRelations();
}

void PlayerTargetFindController::OnDestroy() {
    if (cooldown_) StopCoroutine(cooldown_);
    if (mobMemory_) StopCoroutine(mobMemory_);
    if (mobLine_) StopCoroutine(mobLine_);
    auto& s = PlayerBaseEntity::S();
    // The handlers hold a bare pointer to this component, so they must be gone before it is.
    s.AnyPlayerHit.Remove(Engine::EventKey::Of(this));
    s.AnyPlayerSpawned.Remove(Engine::EventKey::Of(this));
    Abilities::BuffsManager::Of(*world()).BuffChanged().Remove(Engine::EventKey::Of(this));
    for (auto& [id, timers] : relationTimers_) {
        for (auto& h : timers) {
            if (h) StopCoroutine(h);
        }
    }
    relationTimers_.clear();
}

// The range is cached until a buff change makes it stale. A base distance of 10 with a multiplier
// of 1.5 gives 225.
float PlayerTargetFindController::TargetFindDistanceSqr() {
    if (distanceValid_) return distanceSqr_;
    const float mult = links.buffMultiplier ? links.buffMultiplier(BuffType::TargetingDistance) : 1.0f;
    const float distance =
        entity_ && entity_->characterView ? entity_->characterView->targetFindDistance : 0.0f;
    distanceSqr_ = (mult * distance) * (mult * distance);
    // Set before the event is raised, so a listener that asks for the range gets the cached value
    // and does not start the work again.
    distanceValid_ = true;
    TargetingDistanceChanged.Raise();
    return distanceSqr_;
}

// Gain and loss of the buff are treated alike. The range is only marked stale here; the next query
// measures it and raises the change.
void PlayerTargetFindController::OnBuffChanged(const std::string& receiverId, BuffType type, bool) {
    if (type == BuffType::TargetingDistance && entity_ && receiverId == entity_->PlayerId())
        distanceValid_ = false;
}

// A target is a mob when a registered mob shares its damageable, so this walks the whole list for
// a target that is not one.
bool PlayerTargetFindController::IsMob(ITargetable* t) {
    InGameTargets* targets = InGameTargets::Instance();
    IDamageable* d = t ? t->Damageable() : nullptr;
    if (!targets || !d) return false;
    for (IRegisteredMob* m : targets->Mobs()) {
        if (m->Damageable() == d) return true;
    }
    return false;
}

PlayerBaseEntity* PlayerTargetFindController::AsPlayer(ITargetable* t) const {
    IDamageable* d = t ? t->Damageable() : nullptr;
    return d ? d->PlayerEntity() : nullptr;
}

// Asks the link at most once per object; ChooseTarget shares one object over a whole search.
GameMode PlayerTargetFindController::ModeOnce::Get() {
    if (!mode) mode = links.currentMode ? links.currentMode() : GameMode::None;
    return *mode;
}

bool PlayerTargetFindController::IsValidTarget(ITargetable* t) {
    ModeOnce mode{links, std::nullopt};
    return IsValidTarget(t, mode);
}

// The mode is asked after the cheap player test and before the mobs list (a copy); nothing a
// search does changes it. Every test only reads, so a target out of a range already measured is
// turned away first: about half the list stands out of it.
bool PlayerTargetFindController::IsValidTarget(ITargetable* t, ModeOnce& mode) {
    IDamageable* d = t ? t->Damageable() : nullptr;
    const Engine::Transform* at = d ? d->mainTransform() : nullptr;
    if (!at) return false;
    const float sqrDistance = glm::distance2(transform()->position(), at->position());
    if (distanceValid_ && sqrDistance > distanceSqr_) return false;
    PlayerBaseEntity* player = d->PlayerEntity();
    if (player) {
        InGameTargets* targets = InGameTargets::Instance();
        // In this mode players cannot be targeted while any mob is registered.
        if (targets && mode.Get() == GameMode::FirstStepsTutorial && !targets->Mobs().empty()) return false;
    }
    if (!d->IsCanBeDamaged(entity_.Get())) return false;
    // An unset visibility link lets the target pass.
    if (links.isUnitVisible && !links.isUnitVisible(t)) return false;
    if (player) {
        if (const PlayerCharacterView* view = player->characterView.Get(); view && view->IsInvisible()) return false;
    }
    // Measured here while the range is unknown: measuring it raises its change.
    if (sqrDistance > TargetFindDistanceSqr()) return false;
    // The camera test is for players and mobs; other targets may be chosen off screen.
    if ((player || IsMob(t)) && links.isInCameraView && !links.isInCameraView(t)) return false;
    return true;
}

ITargetable* PlayerTargetFindController::FindTarget(bool explicitRequest) {
    explicit_ = explicitRequest;
    // A running cooldown is not restarted, so repeated calls do not lengthen it. It sets
    // searchReady_ and does not hold back the search below.
    if (!cooldown_.IsRunning()) cooldown_ = StartCoroutine(CooldownRoutine());
    InGameTargets* targets = InGameTargets::Instance();
    if (!targets) return nullptr;
    return ChooseTarget(targets->DamageablesList());
}

Engine::Routine PlayerTargetFindController::CooldownRoutine() {
    searchReady_ = false;
    co_await Engine::WaitForSeconds(kSearchCooldown);
    searchReady_ = true;
}

// The best so far is always passed to Compare first and the challenger second. The order matters,
// as Compare does not measure both sides in the same way.
ITargetable* PlayerTargetFindController::ChooseTarget(const std::vector<ITargetable*>& list) {
    ITargetable* best = nullptr;
    ModeOnce mode{links, std::nullopt};
    if (list.size() >= 2) {
        for (ITargetable* t : list) {
            if (!IsValidTarget(t, mode)) continue;
            // Strict: a challenger must score higher, so ties keep the earlier candidate.
            if (!best || Compare(best, t) >= 1) best = t;
        }
    } else if (!list.empty() && IsValidTarget(list.front(), mode)) {
        best = list.front();
    }
    // With an unchanged target the line watch and the mob flags carry on undisturbed.
    if (entity_ && best == entity_->CurrentTarget()) return best;
    if (mobLine_) StopCoroutine(mobLine_);
    mobLine_ = nullptr;
    if (best && IsMob(best)) {
        // The line is taken as clear until MobLineRoutine first measures it, one period later.
        hasClearLineToMob_ = true;
        targetIsMob_ = true;
        mobLine_ = StartCoroutine(MobLineRoutine());
        return best;
    }
    // Without a mob as target the three mob flags have no meaning, so they are cleared together.
    hasClearLineToMob_ = targetIsMob_ = recentlyHitMob_ = false;
    return best;
}

bool PlayerTargetFindController::IgnoresObstacles() const {
    if (!entity_) return false;
    if (entity_->IgnoresObstacles()) return true;
    BaseWeapon* w = entity_->Weapon();
    return w && w->IgnoreObstacles();
}

// The player's own x and z at the weapon's aim height, or at the player's own height when there is
// no aim point.
glm::vec3 PlayerTargetFindController::Muzzle() const {
    const glm::vec3 own = transform()->position();
    BaseWeapon* w = entity_ ? entity_->Weapon() : nullptr;
    const Engine::Transform* aim = w ? w->aimPoint.Get() : nullptr;
    const float y = aim ? aim->position().y : own.y;
    return {own.x, y, own.z};
}

// True if the first body met is off layer 0; cover in between, or no hit at all, gives false.
bool PlayerTargetFindController::LineReaches(glm::vec3 from, glm::vec3 to) const {
    Engine::RaycastHit hit;
    if (!Engine::Physics::Linecast(from, to, hit, mask_)) return false;
    const Engine::Collider* c = hit.collider.Get();
    return c && c->gameObject() && c->gameObject()->layer() != 0;
}

bool PlayerTargetFindController::ClearShot(glm::vec3 muzzle, glm::vec3 aim, float sqrDistance) const {
    // Up to about 1.41 units away the shot counts as clear without a ray.
    if (sqrDistance <= 2 || IgnoresObstacles()) return true;
    glm::vec3 side = aim - muzzle;
    // Turns the flat direction by a right angle and takes a quarter of its length: an aim 8 units
    // ahead along z gives starts 2 units to either side. Both lines meet at the aim point.
    side = glm::vec3(side.z, 0, -side.x) * 0.25f;
    return LineReaches(muzzle + side, aim) && LineReaches(muzzle - side, aim);
}

// Returns 1 when b scores higher, -1 when a does and 0 for a tie. Both targets must have a
// damageable.
int PlayerTargetFindController::Compare(ITargetable* a, ITargetable* b) {
    float sa = 0, sb = 0;
    // After a recent hit on the current mob, that mob beats any other mob without scoring, so the
    // aim does not jump between them. An explicit request skips this rule.
    if (!explicit_ && recentlyHitMob_ && IsMob(a) && IsMob(b) && entity_) {
        if (a == entity_->CurrentTarget()) return -1;
        if (b == entity_->CurrentTarget()) return 1;
    }
    const glm::vec3 own = transform()->position();
    const glm::vec3 pa = PositionOf(a), pb = PositionOf(b);
    const float da = glm::distance2(own, pa), db = glm::distance2(own, pb);
    const glm::vec3 m = Muzzle();
    // The two aim points are taken differently, as the scoring always has.
    const glm::vec3 aimA(pa.x, entity_ ? entity_->AimPoint().y : pa.y, pa.z);
    const glm::vec3 aimB(pb.x, pb.y + 0.5f, pb.z);
    if (ClearShot(m, aimA, da)) sa += kClearShot;
    if (ClearShot(m, aimB, db)) sb += kClearShot;
    const PlayerBaseEntity* playerA = AsPlayer(a);
    const PlayerBaseEntity* playerB = AsPlayer(b);
    if (playerA) {
        sa += kPlayer;
        if (entity_ && playerA->CurrentHealth() <= entity_->GetStats().avgDps) sa += kFinishable;
    }
    if (playerB) {
        sb += kPlayer;
        if (entity_ && playerB->CurrentHealth() <= entity_->EffectiveDps()) sb += kFinishable;
    }
    // Takes the first band whose squared limit reaches the distance; beyond the last limit one
    // unit remains.
    auto band = [this](float d2) {
        for (const auto& [limit, score] : bands_) {
            if (limit >= d2) return score;
        }
        return kBandUnit;
    };
    sa += band(da);
    sb += band(db);
    // The cursor's direction counts if its link is set, otherwise the way the player faces.
    const glm::vec3 f = links.floorCursorDirection ? links.floorCursorDirection() : transform()->forward();
    const float angleA = Angle(f, aimA - m), angleB = Angle(f, aimB - m);
    const float aimBonus = kAimDirection + (explicit_ ? kExplicitAim : 0.0f);
    if (angleA < angleB)
        sa += aimBonus;
    else if (angleB < angleA)
        sb += aimBonus;
    explicit_ = false;
    // Compares shares, not amounts: 300 of 1000 is lower than 200 of 400. Equal shares give
    // neither side the bonus.
    const float ha = HealthFraction(a), hb = HealthFraction(b);
    if (ha < hb)
        sa += kLowerHealth;
    else if (hb < ha)
        sb += kLowerHealth;
    if (da < db)
        sa += kNearer;
    else if (db < da)
        sb += kNearer;
    // Applies when exactly one of the two is a player; ps refers to that player's score, so the
    // bonus lands on the right side.
    if ((playerA != nullptr) != (playerB != nullptr) && entity_) {
        ITargetable* p = playerA ? a : b;
        ITargetable* n = playerA ? b : a;
        float& ps = playerA ? sa : sb;
        const float nHealth = n->Damageable()->Parameters().currentHealth();
        // If the other target has no more health than Damage(), the player gets no bonus over it.
        if (nHealth > entity_->Damage()) {
            const auto [any, points] = RelationScore(p);
            if (any) {
                // More than 2 relation points earn the bonus outright; fewer earn it only if the
                // other target's health exceeds the effective DPS.
                if (points > 2)
                    ps += kPlayerOverOther;
                else if (nHealth > entity_->EffectiveDps())
                    ps += kPlayerOverOther;
            }
        }
    }
    const float diff = sb - sa;
    return diff > 0 ? 1 : diff < 0 ? -1 : 0;
}

// Adds up the weights of the flags now set. The separate bool tells a target without relations
// from one with a low sum.
std::pair<bool, float> PlayerTargetFindController::RelationScore(ITargetable* target) const {
    IDamageable* d = target ? target->Damageable() : nullptr;
    if (!d) return {false, 0};
    auto it = relationFlags_.find(d->DamagableId());
    if (it == relationFlags_.end()) return {false, 0};
    bool any = false;
    float points = 0;
    for (size_t i = 0; i < it->second.size(); ++i) {
        if (it->second[i]) {
            any = true;
            points += kRelationWeights[i];
        }
    }
    return {any, points};
}

// Creates flags and timers together, which MarkRelation relies on. An existing entry stays
// untouched, so a player who spawns again keeps running marks.
void PlayerTargetFindController::EnsureRelation(const std::string& playerId) {
    if (relationFlags_.count(playerId)) return;
    relationFlags_[playerId] = {false, false, false, false};
    relationTimers_[playerId] = {};
}

void PlayerTargetFindController::AddEnemyRelations() {
    InGameTargets* targets = InGameTargets::Instance();
    if (!targets) return;
    for (const auto& [id, p] : targets->Players()) {
        auto* e = dynamic_cast<PlayerBaseEntity*>(p);
        if (e && !e->IsLocalTeam()) EnsureRelation(id);
    }
}

// An unknown id is ignored and gets no entry.
void PlayerTargetFindController::SetTargetFlag(TargetRelation relation, bool value,
                                               const std::string& playerId) {
    auto it = relationFlags_.find(playerId);
    if (it != relationFlags_.end()) it->second[static_cast<size_t>(relation)] = value;
}

bool PlayerTargetFindController::RelationFlag(const std::string& playerId, TargetRelation relation) const {
    auto it = relationFlags_.find(playerId);
    return it != relationFlags_.end() && it->second[static_cast<size_t>(relation)];
}

void PlayerTargetFindController::MarkDamagedBy(const std::string& id) {
    MarkRelation(id, TargetRelation::DoneDamageToMe);
}
void PlayerTargetFindController::MarkDamaged(const std::string& id) {
    MarkRelation(id, TargetRelation::IDoDamage);
}

void PlayerTargetFindController::MarkRelation(const std::string& id, TargetRelation relation) {
    auto it = relationFlags_.find(id);
    if (it == relationFlags_.end()) return;
    const auto i = static_cast<size_t>(relation);
    it->second[i] = true;
    auto& timer = relationTimers_[id][i];
    // The old timer must stop, or it would clear the renewed flag too early: with a timeout of 5,
    // hits at 0 and 3 would end at 5 and not at 8.
    if (timer) StopCoroutine(timer);
    timer = StartCoroutine(RelationTimer(id, relation));
}

// The id is taken by value because the coroutine uses it after the wait, when the caller's string
// may be gone.
Engine::Routine PlayerTargetFindController::RelationTimer(std::string id, TargetRelation relation) {
    co_await Engine::WaitForSeconds(kRelationTimeout);
    SetTargetFlag(relation, false, id);
}

void PlayerTargetFindController::OnMobDamaged(float, CombatConstructionSystem::IDamageDealer* attacker, bool,
                                              ITargetable* mob) {
    // Counts only this player's own hits on the mob they are targeting now.
    if (!entity_ || attacker != entity_.Get() || mob != entity_->CurrentTarget()) return;
    recentlyHitMob_ = true;
    // Each new hit starts the memory time afresh.
    if (mobMemory_) StopCoroutine(mobMemory_);
    mobMemory_ = StartCoroutine(MobMemoryRoutine());
}

Engine::Routine PlayerTargetFindController::MobMemoryRoutine() {
    co_await Engine::WaitForSeconds(kMobHitMemory);
    recentlyHitMob_ = false;
}

Engine::Routine PlayerTargetFindController::MobLineRoutine() {
    // Waits first, as ChooseTarget has just set the flag.
    co_await Engine::WaitForSeconds(kMobLinePeriod);
    // The loop has no end of its own; ChooseTarget stops it when the target changes, and OnDestroy
    // stops it with the component.
    while (true) {
        ITargetable* t = entity_ ? entity_->CurrentTarget() : nullptr;
        IDamageable* d = t ? t->Damageable() : nullptr;
        if (d && d->mainTransform()) {
            const glm::vec3 p = d->mainTransform()->position();
            // The line ends at the player's aim height above the mob's ground position, so the
            // mob's own height plays no part.
            hasClearLineToMob_ = LineReaches(Muzzle(), {p.x, entity_->AimPoint().y, p.z});
        } else {
            hasClearLineToMob_ = false;
        }
        co_await Engine::WaitForSeconds(kMobLinePeriod);
    }
}

}  // namespace Quillory::Match

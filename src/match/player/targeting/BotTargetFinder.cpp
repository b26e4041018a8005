/*
 * Chooses what a bot shoots at and tells whether a shot would reach it. Init sets the ray masks
 * and the box; a search then orders the caller's records by distance, drops targets that fail the
 * range, box, visibility or damage tests, and prefers a player with a clear shot, then another
 * target with one. The searches share ChooseFromRecords and differ in what they return when no
 * shot is clear. The single-target queries reuse the same box and the muzzle point that
 * RefreshMuzzle stores.
 */
#include "match/player/targeting/BotTargetFinder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/norm.hpp>

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/player/weapons/BaseWeapon.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace Quillory::Match {

using CombatConstructionSystem::IDamageable;

namespace {
PlayerBaseEntity* AsPlayer(ITargetable* t) {
    IDamageable* d = t ? t->Damageable() : nullptr;
    return d ? d->PlayerEntity() : nullptr;
}
// A target without a transform yields the origin, so code that must tell the two apart looks up
// the transform itself.
glm::vec3 PositionOf(ITargetable* t) {
    IDamageable* d = t ? t->Damageable() : nullptr;
    return d && d->mainTransform() ? d->mainTransform()->position() : glm::vec3(0);
}
}  // namespace

void BotTargetFinder::Init(PlayerBaseEntity* bot) {
    bot_ = bot;
    targetMask_ = Engine::LayerMask::GetMask({"Player", "Enemy", "Default"});
    groundMask_ = Engine::LayerMask::GetMask({"Default", "Water"});
    const float distance = bot && bot->characterView ? bot->characterView->targetFindDistance : 0.0f;
    // The half-width never exceeds the find distance: a distance of 10 gives a box of 6 by 10, a
    // distance of 4 gives 4 by 4. Without a view both sides are 0. The distance must not be
    // negative, since std::clamp needs its low bound below or equal to the high one.
    boxX_ = std::clamp(boxHalfWidth_, 0.0f, distance);
    boxZ_ = distance;
}

glm::vec3 BotTargetFinder::BotPosition() const {
    const PlayerBaseEntity* bot = bot_.Get();
    return bot ? bot->transform()->position() : glm::vec3(0);
}

// Worked out on the first call and then kept, so the bot and its view must be in place by then: a
// first call without them would keep 0.
float BotTargetFinder::TargetFindDistanceSqr() {
    if (!distanceValid_) {
        const float d = bot_ && bot_->characterView ? bot_->characterView->targetFindDistance : 0.0f;
        distanceSqr_ = d * d;
        distanceValid_ = true;
    }
    return distanceSqr_;
}

void BotTargetFinder::RefreshMuzzle() {
    PlayerBaseEntity* bot = bot_.Get();
    const glm::vec3 p = bot ? bot->transform()->position() : glm::vec3(0);
    BaseWeapon* w = bot ? bot->Weapon() : nullptr;
    const Engine::Transform* aim = w ? w->aimPoint.Get() : nullptr;
    // The bot's own x and z at the height of the weapon's aim point, so the start of a shot does
    // not swing sideways with the weapon.
    muzzle_ = {p.x, aim ? aim->position().y : p.y, p.z};
}

bool BotTargetFinder::IsInsideBox(ITargetable* target) const {
    return InBox(PositionOf(target) - BotPosition());
}

// The box follows the world axes, not the bot's facing, ignores height and includes its edges. In
// a box of 6 by 10 an offset of (6, 3, -9) is inside and (7, 0, 0) is not.
bool BotTargetFinder::InBox(glm::vec3 offset) const {
    return std::abs(offset.x) <= boxX_ && std::abs(offset.z) <= boxZ_;
}

// True when the first body met is off layer 0, such as a player or an enemy, and not cover. A line
// that meets nothing gives false, so the end point has to lie in or behind the target's collider.
bool BotTargetFinder::HitsNonDefault(glm::vec3 from, glm::vec3 to) const {
    Engine::RaycastHit hit;
    if (!Engine::Physics::Linecast(from, to, hit, targetMask_)) return false;
    const Engine::Collider* c = hit.collider.Get();
    return c && c->gameObject() && c->gameObject()->layer() != 0;
}

bool BotTargetFinder::IsValidCandidate(ITargetable* target, PlayerBaseEntity* p, glm::vec3 botPos, glm::vec3 targetPos,
                                       bool battleRoyale, PlayerBaseEntity* self) {
    // The distance and the box first: every test here only reads, and they are the cheapest.
    if (glm::distance2(botPos, targetPos) > TargetFindDistanceSqr() || !InBox(targetPos - botPos)) return false;
    // A player must be visible and open to damage from this bot. In battle royale another bot must
    // also have more than 40% health: with a maximum of 1000 it is passed over at 400 and taken at
    // 401. A mob needs to be alive; other targets have no test of their own here.
    if (p) {
        const PlayerCharacterView* view = p->characterView.Get();
        if ((view && view->IsInvisible()) || !p->IsCanBeDamaged(self)) return false;
        // Another bot is left alone once it is weak.
        if (battleRoyale && p->IsBot() && !(p->CurrentHealth() > 0.4f * p->MaxHealth())) return false;
    } else if (PlayerTargetFindController::IsMob(target)) {
        // IsMob is true only for a target with a damageable, so the pointer can be used directly.
        if (target->Damageable()->IsKilled()) return false;
    }
    // Reads self, which must not be null once isVisibleTo is set.
    return !isVisibleTo || isVisibleTo(target, self->PlayerId());
}

// Being a player gives 3 and nearness at most 2, so a player beats another kind of target at any
// distance. A player at squared distance 20 scores 3, a mob at 9 scores 2, and the result is -1
// for the player as a. Between two of a kind the nearer wins.
int BotTargetFinder::CompareCandidates(ITargetable* a, ITargetable* b) const {
    const glm::vec3 p = BotPosition();
    const float da = glm::distance2(p, PositionOf(a)), db = glm::distance2(p, PositionOf(b));
    float sa = 0, sb = 0;
    if (da < db) sa += 1;
    // Squared, so the bonus is for targets closer than about 3.5 units.
    if (da < 12) sa += 1;
    if (AsPlayer(a)) sa += 3;
    if (db < da) sb += 1;
    if (db < 12) sb += 1;
    if (AsPlayer(b)) sb += 3;
    const float diff = sb - sa;
    return diff > 0 ? 1 : diff < 0 ? -1 : 0;
}

bool BotTargetFinder::ShotCounts(ITargetable* t, glm::vec3 muzzle) const {
    PlayerBaseEntity* bot = bot_.Get();
    BaseWeapon* w = bot ? bot->Weapon() : nullptr;
    // A weapon that shoots through obstacles needs no ray.
    if (w && w->IgnoreObstacles()) return true;
    const glm::vec3 tp = PositionOf(t);
    const glm::vec3 aim(tp.x, tp.y + 0.5f, tp.z);
    const glm::vec3 d = aim - muzzle;
    const float len = glm::length(d);
    Engine::RaycastHit hit;
    // With the muzzle exactly on the aim point there is no direction, and the division below would
    // be by zero.
    if (len <= 0) return false;
    // The nearest hit up to the aim point is the nearest of the whole ray, and the target itself
    // nearly always stands there: the far ray only runs when nothing is hit before.
    const glm::vec3 dir = d / len;
    // At a length of 1000 or more the first ray has already covered the full reach, so the second
    // is not cast.
    if (!Engine::Physics::Raycast(muzzle, dir, hit, std::min(len, 1000.0f), targetMask_) &&
        (len >= 1000 || !Engine::Physics::Raycast(muzzle, dir, hit, 1000, targetMask_)))
        return false;
    const Engine::Collider* c = hit.collider.Get();
    return c && c->gameObject() && c->gameObject()->layer() != 0;
}

// The records come nearest first, so the score picks the first player with a clear shot, else the
// first other target with one: a player's shot is tested as it comes and ends the search, the
// others' only when no player has one.
ITargetable* BotTargetFinder::ChooseFromRecords(std::vector<TargetRecord>& records, glm::vec3 muzzle,
                                                bool battleRoyale, bool distancesKnown,
                                                std::vector<ITargetable*>& candidates) {
    const glm::vec3 botPos = BotPosition();
    PlayerBaseEntity* self = bot_.Get();
    const float rangeSqr = TargetFindDistanceSqr();
    // Each record's target, damageable, transform and player looked up once: they only read.
    for (const TargetRecord& r : records) {
        // The distance the candidate test would measure, known: a target out of range is passed
        // over before it is looked up.
        if (distancesKnown && r.sqrDistance > rangeSqr) continue;
        ITargetable* t = r.target.Get();
        IDamageable* d = t ? t->Damageable() : nullptr;
        Engine::Transform* at = d ? d->mainTransform() : nullptr;
        // Passes over a record whose target is gone or has no transform.
        if (!at) continue;
        PlayerBaseEntity* player = d->PlayerEntity();
        if (!IsValidCandidate(t, player, botPos, at->position(), battleRoyale, self)) continue;
        // Added before the shot test, so that a search without a clear shot still has its valid
        // targets. An early return leaves the list partial, and the callers do not read it then.
        candidates.push_back(t);
        if (player && ShotCounts(t, muzzle)) return t;
    }
    // Reached when no player had a clear shot; players are skipped because their rays have already
    // failed.
    for (ITargetable* t : candidates) {
        if (!AsPlayer(t) && ShotCounts(t, muzzle)) return t;
    }
    return nullptr;
}

// Nearest first, equal distances in their old order. An insertion sort: the shared list comes
// mostly in the order the last bot left it, and a stable sort would take a buffer every call.
void BotTargetFinder::SortByDistance(std::vector<TargetRecord>& records) {
    for (size_t i = 1; i < records.size(); ++i) {
        if (!(records[i].sqrDistance < records[i - 1].sqrDistance)) continue;
        TargetRecord moving = std::move(records[i]);
        size_t j = i;
        // The strict test stops at an equal distance, which keeps the sort stable: 5, 9, 5 becomes
        // 5, 5, 9 with the first 5 still in front.
        for (; j > 0 && moving.sqrDistance < records[j - 1].sqrDistance; --j) records[j] = std::move(records[j - 1]);
        records[j] = std::move(moving);
    }
}

// The caller's list is changed: with two or more records, those without a transform are removed
// and the rest sorted. A single record is left unmeasured, and IsValidCandidate measures it.
ITargetable* BotTargetFinder::Find(std::vector<TargetRecord>& records, bool battleRoyale) {
    // Two records or more have their distances measured here from where the bot stands.
    const bool measured = records.size() >= 2;
    if (measured) {
        const glm::vec3 p = BotPosition();
        // Runs backwards so that an erase moves only records already visited and the next index
        // stays right.
        for (size_t i = records.size(); i-- > 0;) {
            ITargetable* t = records[i].target.Get();
            IDamageable* d = t ? t->Damageable() : nullptr;
            Engine::Transform* at = d ? d->mainTransform() : nullptr;
            if (!at) {
                records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            records[i].sqrDistance = glm::distance2(p, at->position());
        }
        SortByDistance(records);
    }
    std::vector<ITargetable*> candidates;
    if (ITargetable* t = ChooseFromRecords(records, muzzle_, battleRoyale, measured, candidates)) return t;
    RefreshMuzzle();
    for (ITargetable* t : candidates) {
        const glm::vec3 tp = PositionOf(t);
        // Second chance for the valid targets, nearest first: a line that ends at the bot's own
        // aim height instead of just above the target's position.
        if (HitsNonDefault(muzzle_, {tp.x, bot_->AimPoint().y, tp.z})) return t;
    }
    // Without any clear shot the nearest valid target is still returned; null means that no target
    // was valid.
    return candidates.empty() ? nullptr : candidates.front();
}

ITargetable* BotTargetFinder::FindTarget(std::vector<TargetRecord>& records) {
    return Find(records, false);
}
ITargetable* BotTargetFinder::FindBattleRoyaleTarget(std::vector<TargetRecord>& records) {
    return Find(records, true);
}

// Unlike Find, this falls back to the nearest record even if it failed the candidate test, so the
// answer may be out of range or invisible.
ITargetable* BotTargetFinder::FindNearestTarget(std::vector<TargetRecord>& records) {
    if (records.empty()) return nullptr;
    if (records.size() >= 2) {
        const glm::vec3 p = BotPosition();
        for (auto& r : records) r.sqrDistance = glm::distance2(p, PositionOf(r.target.Get()));
        SortByDistance(records);
    }
    RefreshMuzzle();
    std::vector<ITargetable*> candidates;
    // Passing false for distancesKnown leaves the range test to IsValidCandidate, which also
    // covers a single record that was not measured.
    if (ITargetable* t = ChooseFromRecords(records, muzzle_, false, false, candidates)) return t;
    return records.front().target.Get();
}

// The sight test for one target, without rays and without the weak-bot rule of battle royale. As
// there, self must be set when isVisibleTo is.
bool BotTargetFinder::Visible(ITargetable* target, float radiusSqr, glm::vec3 botPos, PlayerBaseEntity* self) {
    if (!target) return false;
    IDamageable* d = target->Damageable();
    Engine::Transform* at = d ? d->mainTransform() : nullptr;
    if (!at) return false;
    const glm::vec3 offset = at->position() - botPos;
    // The distance and the box first: most enemies stand out of sight, and every test here only reads.
    if (glm::length2(offset) > radiusSqr || !InBox(offset)) return false;
    PlayerBaseEntity* p = d->PlayerEntity();
    if (const PlayerCharacterView* view = p ? p->characterView.Get() : nullptr; view && view->IsInvisible()) return false;
    if (!d->IsCanBeDamaged(self)) return false;
    return !isVisibleTo || isVisibleTo(target, self->PlayerId());
}

bool BotTargetFinder::IsTargetVisible(ITargetable* target) {
    return Visible(target, TargetFindDistanceSqr(), BotPosition(), bot_.Get());
}

// Visible for a player, read from the entity itself: a player is its own damageable and player
// entity, and its main transform is its own.
bool BotTargetFinder::SeesBot(PlayerBaseEntity* other, glm::vec3 botPos, PlayerBaseEntity* self) {
    Engine::Transform* at = other ? other->transform() : nullptr;
    if (!at) return false;
    const glm::vec3 offset = at->position() - botPos;
    // Uses a fixed radius of about 19.2 units (the root of 370) in place of the view's find
    // distance, but the box still applies.
    if (glm::length2(offset) > kBotsVisibilityRadiusSqr || !InBox(offset)) return false;
    if (const PlayerCharacterView* view = other->characterView.Get(); view && view->IsInvisible()) return false;
    if (!other->IsCanBeDamaged(self)) return false;
    return !isVisibleTo || isVisibleTo(other, self->PlayerId());
}

BotTargetFinder::ShotLines BotTargetFinder::AimShot(ITargetable* target, bool obstaclesMatter, bool wantLines) {
    ShotLines lines;
    PlayerBaseEntity* bot = bot_.Get();
    BaseWeapon* w = bot ? bot->Weapon() : nullptr;
    if (!obstaclesMatter && w && w->IgnoreObstacles()) {
        lines.answer = true;
        return lines;
    }
    const glm::vec3 tp = PositionOf(target);
    const glm::vec3 d = tp - BotPosition();
    // Closer than about 1.41 units the shot counts as clear. Like the return above, this one
    // leaves the aim point and the muzzle as they were.
    if (glm::length2(d) <= 2) {
        lines.answer = true;
        return lines;
    }
    glm::vec3 side(1, 0, 0);
    Engine::Transform* aim = w ? w->aimPoint.Get() : nullptr;
    // A target straight above or below has no flat direction, and normalising a zero vector would
    // give NaN.
    if (aim && (d.x != 0 || d.z != 0)) {
        const glm::vec3 flat = glm::normalize(glm::vec3(d.x, 0, d.z));
        // In GLM's default convention quatLookAt points the negative z axis along its direction;
        // the minus sign makes the positive z axis face the target.
        aim->SetRotation(glm::quatLookAt(-flat, glm::vec3(0, 1, 0)));
        if (wantLines) side = aim->right();
    }
    RefreshMuzzle();
    if (!wantLines) return lines;
    lines.side = side * 0.29f;
    lines.target = glm::vec3(tp.x, bot_->AimPoint().y, tp.z);
    return lines;
}

void BotTargetFinder::AimForClearShot(ITargetable* target, bool obstaclesMatter) { AimShot(target, obstaclesMatter, false); }

// Both parallel lines must reach a body off layer 0, so a target half behind a wall is not clear.
// The muzzle is read after AimShot, which has just refreshed it.
bool BotTargetFinder::HasClearShot(ITargetable* target, bool obstaclesMatter) {
    const ShotLines lines = AimShot(target, obstaclesMatter, true);
    if (lines.answer) return *lines.answer;
    const glm::vec3 side = lines.side, t = lines.target;
    if (!HitsNonDefault(muzzle_ + side, t + side)) return false;
    return HitsNonDefault(muzzle_ - side, t - side);
}

// Finds the first hit that is not the bot itself. The direction must have unit length for the
// remaining length to come out right, and hit has a meaning only when the result is true.
bool BotTargetFinder::RaycastObstacles(Engine::Ray ray, Engine::RaycastHit& hit, float length) {
    IDamageable* self = bot_.Get();
    for (int selfHits = 0; length > 0;) {
        if (!Engine::Physics::Raycast(ray, hit, length, targetMask_)) return false;
        InGameTargets* targets = InGameTargets::Instance();
        // Without the target registry the bot's own body cannot be recognised, so the hit counts
        // as an obstacle.
        if (!targets || targets->GetDamageableByCollider(hit.collider.Get()) != self) return true;
        // A third hit on the bot itself ends the search as no obstacle, which bounds the loop.
        if (++selfHits >= 3) {
            hit = Engine::RaycastHit{};
            return false;
        }
        // Steps just past the bot's own surface so that the next ray does not meet the same point.
        // With length 10 and a hit at 0.5, 9.49 remain.
        ray.origin = hit.point + ray.direction * 0.01f;
        length -= hit.distance + 0.01f;
    }
    return false;
}

// This mask holds Default and Water, so water blocks the line here although the shot rays ignore
// it.
bool BotTargetFinder::IsLineBlocked(glm::vec3 from, glm::vec3 to) const {
    return Engine::Physics::Linecast(from, to, groundMask_);
}

}  // namespace Quillory::Match

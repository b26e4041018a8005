/*
 * Carries the steps common to weapon attacks: it keeps the owner and the value getters, positions
 * the shoot point and raises the attack events. Setup comes first, since Damage(), BulletSpeed()
 * and Range() call the getters it stores. Attack runs the virtual PerformAttack and raises
 * Attacked afterwards, even when nothing was hit. AbilityTookOver and PointBlank are the tests by
 * which a kind can end its attack early.
 */
#include "match/player/weapons/BaseWeapon.h"

#include <glm/gtx/norm.hpp>

#include "combat/CombatLinks.h"
#include "match/player/weapons/IWeaponOwner.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace Quillory::Match {

using CombatConstructionSystem::IDamageable;

void BaseWeapon::Awake() {
    if (shootPoint) homeMuzzle_ = shootPoint->localPosition();
}

// Stores getters, not values, so a change in the owner's damage or range shows at the next call.
// The shoot point must stand at its rest position here, because homeMuzzle_ is read from it again
// and PlaceShootPoint moves it.
void BaseWeapon::Setup(IDamageDealer* owner, std::function<float()> damage,
                       std::function<float()> bulletSpeed, std::function<float()> range) {
    if (shootPoint) homeMuzzle_ = shootPoint->localPosition();
    owner_ = owner;
    playerOwner_ = dynamic_cast<IWeaponOwner*>(owner);
    parameters_.damage = std::move(damage);
    parameters_.bulletSpeed = std::move(bulletSpeed);
    parameters_.range = std::move(range);
    // A player numbers its weapons from 0 (its own counter); other owners count from 1.
    if (IWeaponOwner* p = PlayerOwner()) {
        weaponId_ = p->RegisterWeapon(*this);
    } else {
        weaponId_ = ++ownWeaponCounter_;
    }
}

IWeaponOwner* BaseWeapon::PlayerOwner() const {
    return owner_ ? playerOwner_.Get() : nullptr;
}

void BaseWeapon::Attack(ITargetable* target) {
    PerformAttack(target, glm::vec3(0));
    Attacked.Raise(target);
}

void BaseWeapon::Attack(ITargetable* target, glm::vec3 aimPosition) {
    PerformAttack(target, aimPosition);
    Attacked.Raise(target);
}

// Shows a shot without performing an attack, so listeners of Attacked must accept a null target.
void BaseWeapon::PlayAttackEffect() {
    PlayShootParticle();
    Attacked.Raise(nullptr);
}

void BaseWeapon::PreShoot() {
    if (preShootParticle) preShootParticle->SetActive(true);
    PreShot.Raise();
}

void BaseWeapon::StopPreShoot() {
    if (preShootParticle) preShootParticle->SetActive(false);
}

void BaseWeapon::Clear() {
    OnClear();
    Cleared.Raise();
}

void BaseWeapon::PlayShootParticle() {
    ++shotParticlePlays_;
    if (shootParticle) shootParticle->SetActive(true);
}

CombatConstructionSystem::DamageParams BaseWeapon::GetDamageParams() const {
    CombatConstructionSystem::DamageParams p;
    p.isCritical = false;
    p.ownerOnly = isMobWeapon;
    p.dotType = CombatConstructionSystem::DotType::None;
    return p;
}

void BaseWeapon::PerformAttack(ITargetable* target, glm::vec3 aimPosition) {
    PlaceShootPoint(target, aimPosition);
}

void BaseWeapon::PlaceShootPoint(ITargetable* target, glm::vec3 aimPosition) {
    IDamageable* td = target ? target->Damageable() : nullptr;
    if (!td || !td->mainTransform() || !owner_ || !owner_->mainTransform() || !shootPoint) return;
    Engine::Transform* o = owner_->mainTransform();
    const glm::vec3 ownerPos = o->position();
    const glm::vec3 muzzle = ownerPos + o->rotation() * homeMuzzle_;
    const glm::vec3 base(ownerPos.x, homeMuzzle_.y, ownerPos.z);
    const glm::vec3 inside(0, homeMuzzle_.y, 0);
    const float muzzleDistance = glm::distance(base, muzzle);
    bool wall = false;
    if (muzzleDistance > 0) {
        const int32_t mask = Engine::LayerMask::GetMask({"Default", "Static", "Player"});
        IDamageable* self = owner_->Damageable();
        // All hits are needed: the nearest may be the owner's own collider, with a wall behind it.
        for (const auto& hit :
             Engine::Physics::RaycastAll(base, (muzzle - base) / muzzleDistance, muzzleDistance, mask)) {
            // The owner's own collider holds the ray's start; it is not a wall.
            if (self &&
                CombatConstructionSystem::CombatLinks::DamageableByCollider(hit.collider.Get()) == self)
                continue;
            wall = true;
            break;
        }
    }
    if (wall) {
        shootPoint->SetLocalPosition(inside);
    } else {
        // A zero aimPosition means that no aim point was given, as the one-argument Attack passes
        // it.
        const glm::vec3 aim = aimPosition == glm::vec3(0) ? td->mainTransform()->position() : aimPosition;
        const float aimDistance = glm::distance(glm::vec2(aim.x, aim.z), glm::vec2(base.x, base.z));
        shootPoint->SetLocalPosition(aimDistance <= muzzleDistance ? inside : homeMuzzle_);
    }
    PlayShootParticle();
}

// Asking may already use the ability, so a kind calls this once per attack.
bool BaseWeapon::AbilityTookOver(ITargetable* target) {
    IWeaponOwner* p = PlayerOwner();
    return p && p->TryUseAbilityOnTarget(target);
}

// True means the damage is dealt and the caller fires no bullets. The comparison is on the squared
// distance and height is ignored: offsets of 0.6 and 0.7 give 0.85 and hit, while exactly 1 unit
// does not.
bool BaseWeapon::PointBlank(ITargetable* target, float damage) {
    if (!target || !owner_ || !owner_->mainTransform()) return false;
    auto* direct = dynamic_cast<IDamageable*>(target);
    IDamageable* td = target->Damageable();
    if (!direct || !td || !td->mainTransform()) return false;
    const glm::vec3 a = td->mainTransform()->position(), b = owner_->mainTransform()->position();
    if (glm::length2(glm::vec2(a.x - b.x, a.z - b.z)) >= 1.0f) return false;
    CombatConstructionSystem::DamageParams params = GetDamageParams();
    direct->ApplyDamage(damage, owner_.Get(), &params);
    return true;
}

}  // namespace Quillory::Match

#include "match/player/weapons/BaseBullet.h"

#include <glm/gtx/norm.hpp>

#include "combat/CombatLinks.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/abilities/CombatBulletEvents.h"
#include "match/player/network/BulletEvents.h"
#include "match/player/weapons/BaseWeapon.h"
#include "matchbase/DamageParams.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/PropEntity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace Quillory::Match {

void BaseBullet::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BaseBullet>("BaseBullet");
}

void BaseBullet::Launch(float damage, float speed, float range, glm::vec3 start, glm::vec3 aim,
                        IDamageDealer* owner, bool ownerOnly) {
    damage_ = damage;
    speed_ = speed;
    range_ = range;
    owner_ = owner;
    auto* object = dynamic_cast<Engine::Component*>(owner);
    ownerObject_ = object;
    ownerIsObject_ = object != nullptr;
    ownerOnly_ = ownerOnly;
    travelled_ = 0;
    stoppedByRemoteHit_ = false;
    launchTime_ = Engine::Time::time();
    glm::vec3 d = aim - start;
    d.y = 0;
    direction_ = glm::length2(d) > 0 ? glm::normalize(d) : glm::vec3(0, 0, 1);
    transform()->SetPosition(start);
    flying_ = true;
    gameObject()->SetActive(true);
}

BaseBullet::IDamageDealer* BaseBullet::Owner() const {
    if (ownerIsObject_ && !ownerObject_.Get()) return nullptr;
    return owner_;
}

void BaseBullet::Stop() {
    if (!flying_) return;
    flying_ = false;
    Ended.Raise(this);
    BulletEvents::Of(*world()).BulletEnded.Raise(this);
    gameObject()->SetActive(false);
}

void BaseBullet::StopOnHit(ITargetable* target) {
    if (!flying_) return;
    auto* d = target ? target->Damageable() : nullptr;
    if (Engine::Transform* at = d ? d->mainTransform() : nullptr) {
        const glm::vec3 p = at->position();
        transform()->SetPosition({p.x, transform()->position().y, p.z});
    }
    stoppedByRemoteHit_ = true;
    Stop();
}

// A bullet that stops existing mid-flight still ends, so no one keeps it.
void BaseBullet::OnDestroy() {
    if (!flying_) return;
    flying_ = false;
    if (auto* events = world()->Find<BulletEvents>()) events->BulletEnded.Raise(this);
}

// A player's bullet passes through its teammates; any other shooter's passes through a player it
// may not hurt.
bool BaseBullet::PassesThrough(IDamageDealer* owner, IDamageable& target) {
    using CombatConstructionSystem::ICombatPlayerEntity;
    const auto* targetPlayer = dynamic_cast<const ICombatPlayerEntity*>(&target);
    if (!targetPlayer || !owner) return false;
    if (const auto* shooter = dynamic_cast<const ICombatPlayerEntity*>(owner))
        return shooter->PlayerTeam() == targetPlayer->PlayerTeam();
    return !target.IsCanBeDamaged(owner);
}

void BaseBullet::Update() {
    if (!flying_) return;
    const float step = std::min(speed_ * Engine::Time::deltaTime(), range_ - travelled_);
    const glm::vec3 from = transform()->position();
    IDamageDealer* owner = Owner();
    IDamageable* self = owner ? owner->Damageable() : nullptr;
    // A player's bullet is decided on the shooter's client; a mob's (owner-only damage) on the
    // victim's, where the damageable itself accepts or refuses it.
    const bool decides = ownerOnly_ || (owner && owner->IsMine());
    for (const auto& hit : Engine::Physics::RaycastAll(from, direction_, step)) {
        IDamageable* d = CombatConstructionSystem::CombatLinks::DamageableByCollider(hit.collider.Get());
        if (d && d == self) continue;
        if (d && PassesThrough(owner, *d)) continue;
        if (d && !decides && !dynamic_cast<PropEntity*>(d)) continue;
        transform()->SetPosition(hit.point);
        BulletEvents::Of(*world()).BulletHit.Raise(this, d);
        if (d) {
            if (decides && owner && d->IsCanBeDamaged(owner)) {
                CombatConstructionSystem::DamageParams params;
                params.ownerOnly = ownerOnly_;
                d->ApplyDamage(damage_, owner, &params);
            }
            Hit.Raise(this, d);
            // The ability bridges listen to every bullet of the world.
            CombatConstructionSystem::CombatBulletEvents::BulletHit().Raise(
                {owner, weapon_.Get(), launchTime_, hit.point, d});
        }
        Stop();
        return;
    }
    travelled_ += step;
    transform()->SetPosition(from + direction_ * step);
    if (travelled_ >= range_) Stop();
}

}  // namespace Quillory::Match

#include "match/player/weapons/BaseBullet.h"

#include <glm/gtx/norm.hpp>

#include "combat/CombatLinks.h"
#include "combat/DamageParams.h"
#include "combat/IDamageDealer.h"
#include "combat/IDamageable.h"
#include "combat/abilities/CombatBulletEvents.h"
#include "match/player/weapons/BaseWeapon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace Quillory::Match {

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
    gameObject()->SetActive(false);
}

void BaseBullet::Update() {
    if (!flying_) return;
    const float step = std::min(speed_ * Engine::Time::deltaTime(), range_ - travelled_);
    const glm::vec3 from = transform()->position();
    IDamageDealer* owner = Owner();
    IDamageable* self = owner ? owner->Damageable() : nullptr;
    for (const auto& hit : Engine::Physics::RaycastAll(from, direction_, step)) {
        IDamageable* d = CombatConstructionSystem::CombatLinks::DamageableByCollider(hit.collider.Get());
        if (d && d == self) continue;
        transform()->SetPosition(hit.point);
        if (d) {
            if (owner && owner->IsMine() && d->IsCanBeDamaged(owner)) {
                CombatConstructionSystem::DamageParams params;
                params.ownerOnly = ownerOnly_;
                d->ApplyDamage(damage_, owner, &params);
            }
            Hit.Raise(this, d);
            // The ability bridges listen to every bullet of the world.
            CombatConstructionSystem::CombatBulletEvents::BulletHit().Raise(
                {owner, weapon_, launchTime_, hit.point, d});
        }
        Stop();
        return;
    }
    travelled_ += step;
    transform()->SetPosition(from + direction_ * step);
    if (travelled_ >= range_) Stop();
}

}  // namespace Quillory::Match

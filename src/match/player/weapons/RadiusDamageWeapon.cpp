/*
 * Strikes targets near the weapon at once, without bullets. PerformAttack filters the registered
 * targets by IsInRadius, then by angle and a ray, with a point-blank exception for those the ray
 * does not reach. For a target that passes, DamageTarget applies the damage before OnTargetHit
 * raises the hit event, so listeners see the target already damaged.
 */
#include "match/player/weapons/RadiusDamageWeapon.h"

#include <cmath>

#include <glm/gtx/norm.hpp>

#include "combat/CombatFields.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace Quillory::Match {

void RadiusDamageWeapon::Register(Engine::ComponentRegistry& registry) {
    RegisterFields<RadiusDamageWeapon>(registry, "RadiusDamageWeapon")
        .Field("AttackRadius", &RadiusDamageWeapon::AttackRadius)
        .Field("angleDetectTarget", &RadiusDamageWeapon::angleDetectTarget)
        .Field("damageOnlySelectedTarget", &RadiusDamageWeapon::damageOnlySelectedTarget);
}

// Measures in three dimensions from the weapon's own transform, not the owner's, and includes the
// edge. A true result also guarantees a damageable with a transform, which PerformAttack and
// DamageTarget use unchecked.
bool RadiusDamageWeapon::IsInRadius(ITargetable* target) const {
    auto* d = target ? target->Damageable() : nullptr;
    if (!d || !d->mainTransform() || !Owner() || !d->IsCanBeDamaged(Owner())) return false;
    return glm::distance2(transform()->position(), d->mainTransform()->position()) <=
           AttackRadius * AttackRadius;
}

// Plays the particle for each target struck, on top of the play from placing the shoot point, so
// one attack can raise the play count several times.
void RadiusDamageWeapon::DamageTarget(ITargetable* target) {
    PlayShootParticle();
    const auto params = GetDamageParams();
    target->Damageable()->ApplyDamage(Damage(), Owner(), &params);
}

void RadiusDamageWeapon::PerformAttack(ITargetable* target, glm::vec3 aimPosition) {
    BaseWeapon::PerformAttack(target, aimPosition);
    if (AbilityTookOver(target)) return;
    InGameTargets* targets = InGameTargets::Instance();
    if (!targets || !Owner() || !Owner()->mainTransform()) return;
    const glm::vec3 w = transform()->position();
    const glm::vec3 origin(w.x, aimPoint ? aimPoint->position().y : w.y, w.z);
    const auto list = targets->DamageablesList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        ITargetable* t = *it;
        if (damageOnlySelectedTarget && t != target) continue;
        if (!IsInRadius(t)) continue;
        bool reached = false;
        const glm::vec3 dir = t->Damageable()->mainTransform()->position() - origin;
        const float len = glm::length(dir);
        // Rounding can push the dot product just past 1, where acos gives no number and a target
        // straight ahead would fail the angle test; the clamp prevents this. The angle is measured
        // to either side of forward, so 45 spans 90 degrees in all.
        const float angle = len > 0 ? glm::degrees(std::acos(glm::clamp(
                                          glm::dot(transform()->forward(), dir / len), -1.0f, 1.0f)))
                                    : 0.0f;
        Engine::RaycastHit hit;
        if (len > 0 && angle < angleDetectTarget &&
            Engine::Physics::Raycast(origin, dir / len, hit, 1000, Engine::Physics::AllLayers)) {
            const Engine::Collider* c = hit.collider.Get();
            // A first hit on a layer other than 0 counts as reaching the target; a hit on layer 0
            // is treated as an obstacle.
            if (c && c->gameObject() && c->gameObject()->layer() != 0) {
                reached = true;
            } else if (c) {
                // An obstacle: a prop there takes the blow.
                auto prop = targets->Props().find(c);
                if (prop != targets->Props().end() && prop->second.object && prop->second.damageable) {
                    const CombatConstructionSystem::DamageParams params;
                    prop->second.damageable->ApplyDamage(Damage(), Owner(), &params);
                    PlayShootParticle();
                }
            }
        }
        // When the attacked target is within 1 unit of the owner, exactly 1 included, the examined
        // target is struck although the ray failed. Without an attacked target there is no such
        // exception.
        if (!reached) {
            // Point-blank is measured on the attacked target, not the one examined.
            auto* td = target ? target->Damageable() : nullptr;
            if (!td || !td->mainTransform()) continue;
            const glm::vec3 a = td->mainTransform()->position(), o = Owner()->mainTransform()->position();
            if (glm::length2(glm::vec2(a.x - o.x, a.z - o.z)) > 1.0f) continue;
        }
        DamageTarget(t);
        OnTargetHit(t);
    }
}

}  // namespace Quillory::Match

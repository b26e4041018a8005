/*
 * Damages the registered targets that stand in an axis-aligned rectangle placed relative to the
 * owner, with IsInBox choosing them one by one during PerformAttack.
 */
#include "match/player/weapons/BoxDamageWeapon.h"

#include <cmath>

#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void BoxDamageWeapon::Register(Engine::ComponentRegistry& registry) {
    RegisterFields<BoxDamageWeapon>(registry, "BoxDamageWeapon")
        .Field("raycastBoxCenter", &BoxDamageWeapon::raycastBoxCenter)
        .Field("raycastBoxSize", &BoxDamageWeapon::raycastBoxSize);
}

// The size counts from the centre to each side, so the box is twice raycastBoxSize wide, edges
// included; height is ignored. With the owner at x 10, a centre of 1 and a size of 2, it covers x
// from 9 to 13.
bool BoxDamageWeapon::IsInBox(ITargetable* target) const {
    IDamageDealer* owner = Owner();
    auto* d = target ? target->Damageable() : nullptr;
    if (!owner || !owner->mainTransform() || !d || !d->mainTransform() || !d->IsCanBeDamaged(owner))
        return false;
    const glm::vec3 o = owner->mainTransform()->position();
    const glm::vec3 p = d->mainTransform()->position();
    return std::abs(p.x - (o.x + raycastBoxCenter.x)) <= raycastBoxSize.x &&
           std::abs(p.z - (o.z + raycastBoxCenter.z)) <= raycastBoxSize.z;
}

void BoxDamageWeapon::PerformAttack(ITargetable* target, glm::vec3 aimPosition) {
    BaseWeapon::PerformAttack(target, aimPosition);
    if (AbilityTookOver(target)) return;
    InGameTargets* targets = InGameTargets::Instance();
    if (!targets) return;
    const auto list = targets->DamageablesList();
    // Walks from the last entry to the first. IsInBox also rejects null targets and those without
    // a damageable, which the call below relies on.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!IsInBox(*it)) continue;
        const auto params = GetDamageParams();
        (*it)->Damageable()->ApplyDamage(Damage(), Owner(), &params);
    }
}

}  // namespace Quillory::Match

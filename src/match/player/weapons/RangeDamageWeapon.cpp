#include "match/player/weapons/RangeDamageWeapon.h"

#include "combat/CombatFields.h"
#include "match/player/weapons/WeaponComponentRangeTargets.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Match {

void RangeDamageWeapon::Register(Engine::ComponentRegistry& registry) {
    auto b = RegisterFields<RangeDamageWeapon>(registry, "RangeDamageWeapon");
    CombatConstructionSystem::CombatFields<RangeDamageWeapon>(b).Ref("rangeTargetsComponent",
                                                                     &RangeDamageWeapon::rangeTargetsComponent);
}

void RangeDamageWeapon::PerformAttack(ITargetable* target, glm::vec3 aimPosition) {
    BaseWeapon::PerformAttack(target, aimPosition);
    if (AbilityTookOver(target)) return;
    if (!rangeTargetsComponent) return;
    // A copy: a damageable that dies may leave the gatherer's live list while we walk it.
    const auto list = rangeTargetsComponent->GetTargets();
    for (CombatConstructionSystem::IDamageable* d : list) {
        // Every reported damageable takes the damage, whatever IsCanBeDamaged says.
        const auto params = GetDamageParams();
        d->ApplyDamage(Damage(), Owner(), &params);
    }
}

}  // namespace Quillory::Match

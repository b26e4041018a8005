/*
 * Deals one burst of area damage when its ability ends. OnInit has to run first, because it reads
 * the damage and the radius by name; Apply then plays the particles and, on the owner's client,
 * goes through the damageable targets.
 */
#include "abilities/DamageAroundAbilityDeactEffect.h"

#include "abilities/AbilityVisibility.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"

namespace Quillory::Abilities {

void DamageAroundAbilityDeactEffect::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DamageAroundAbilityDeactEffect>("DamageAroundAbilityDeactEffect")
        .Field("damageParameter", &DamageAroundAbilityDeactEffect::damageParameter)
        .Field("radiusParameter", &DamageAroundAbilityDeactEffect::radiusParameter)
        .Reference("particleDamageAround", &DamageAroundAbilityDeactEffect::particleDamageAround);
}

void DamageAroundAbilityDeactEffect::OnInit(const std::string& name) {
    Damage = damageParameter.GetValue(name);
    const float r = radiusParameter.GetValue(name);
    // Apply compares squared distances and so needs no square root: a radius of 3 is kept as 9,
    // and a target 2 away on x and 2 on z gives 8, which is inside.
    RadiusSqr = r * r;
}

void DamageAroundAbilityDeactEffect::Apply() {
    PlayerAbility* a = Ability();
    // Comes before the ownership check, so clients that deal no damage still show the effect.
    AbilityVisibility::Play(particleDamageAround.Get(), a ? a->owner.Get() : nullptr);
    Match::InGameTargets* targets = Match::InGameTargets::Of(*world());
    if (!a || !a->IsMine() || !targets) return;
    const glm::vec3 centre = transform()->position();
    // A copy: a kill may change the registry while the damage is dealt.
    const std::vector<Match::ITargetable*> list = targets->DamageablesList();
    for (Match::ITargetable* t : list) {
        CombatConstructionSystem::IDamageable* d = t ? t->Damageable() : nullptr;
        Engine::Transform* tr = d ? d->mainTransform() : nullptr;
        if (!tr) continue;
        const glm::vec3 p = tr->position();
        const float dx = p.x - centre.x, dz = p.z - centre.z;
        // Height plays no part, and a target exactly on the radius is hit.
        if (dx * dx + dz * dz <= RadiusSqr) d->ApplyDamage(Damage, a->OwnerUnit(), nullptr);
    }
}

}  // namespace Quillory::Abilities

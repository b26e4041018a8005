/*
 * Plays a weapon's particles, turns its muzzle toward the target and tells listeners about shots.
 * Attack does the work through the virtual PerformAttack and raises Attacked afterwards, so
 * handlers see the shoot point already turned. PlayAttackEffect takes the same path without
 * aiming.
 */
#include "match/combat/weapons/CombatWeapon.h"

#include <glm/gtx/norm.hpp>

#include "combat/CombatFields.h"
#include "combat/movers/CombatMoverMath.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"

namespace CombatConstructionSystem {

void CombatWeapon::Setup(IDamageDealer* newOwner) { owner = newOwner; }

void CombatWeapon::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatWeapon>(registry, "CombatWeapon")
        .Component()
        .Ref("shootPoint", &CombatWeapon::shootPoint)
        .Ref("aimPoint", &CombatWeapon::aimPoint)
        .Ref("preShootParticle", &CombatWeapon::preShootParticle)
        .Ref("shootParticle", &CombatWeapon::shootParticle)
        .Refs("shootExecutions", &CombatWeapon::shootExecutions)
        .Value("ignoreObstaclesOnRaycasts", &CombatWeapon::ignoreObstaclesOnRaycasts)
        .Value("ignoreSynchLocalCorrection", &CombatWeapon::ignoreSynchLocalCorrection);
}

void CombatWeapon::PreShoot() {
    if (Particles::ParticleSystem* p = preShootParticle.Get()) {
        p->Play();
        p->Clear();
    }
    PreShot.Raise();
}

void CombatWeapon::StopPreShoot() {
    if (Particles::ParticleSystem* p = preShootParticle.Get()) {
        p->Stop();
        p->Clear();
    }
}

void CombatWeapon::Attack(ITargetable* target) {
    PerformAttack(target);
    Attacked.Raise(target);
}

void CombatWeapon::PlayAttackEffect() {
    PlayShootParticle();
    // There is no target here, so handlers of Attacked must accept null.
    Attacked.Raise(nullptr);
}

void CombatWeapon::PerformAttack(ITargetable* target) {
    // A null target, or one without a damageable or a main transform, skips the aiming but still
    // plays the particle.
    IDamageable* d = target ? target->Damageable() : nullptr;
    Engine::Transform* node = d ? d->mainTransform() : nullptr;
    if (shootPoint && node) {
        glm::vec3 dir = node->position() - shootPoint->position();
        // Dropping the height keeps the shoot point level, so it turns only about the vertical.
        dir.y = 0;
        // A target straight above or below leaves no direction once flattened, and the old
        // rotation stays.
        if (glm::length2(dir) > 0) {
            shootPoint->SetRotation(
                CombatMoverMath::LookRotation(dir, glm::vec3(0, 1, 0), shootPoint->rotation()));
        }
    }
    PlayShootParticle();
}

void CombatWeapon::PlayShootParticle() {
    if (Particles::ParticleSystem* p = shootParticle.Get()) p->Play();
}

}  // namespace CombatConstructionSystem

/*
 * Keeps commanding a shot apart from firing it. Activate starts ShootRoutine, which decides when a
 * shot is due and sends it through SceneTrapSystem without creating a bullet. Fire is the other
 * half: it takes a bullet from the pool and launches it along the points it is given. Deactivate
 * stops the loop.
 */
#include "match/world/traps/TurretActivationSceneTrap.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BaseWeapon.h"
#include "match/world/traps/SceneTrapSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void TurretActivationSceneTrap::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<TurretActivationSceneTrap>("TurretActivationSceneTrap");
    ActiveFields(b);
    b.Reference("shootPoint", &TurretActivationSceneTrap::shootPoint)
        .Field("bulletItem", &TurretActivationSceneTrap::bulletItem)
        .Field("damage", &TurretActivationSceneTrap::damage)
        .Field("bulletSpeed", &TurretActivationSceneTrap::bulletSpeed)
        .Field("attackDistance", &TurretActivationSceneTrap::attackDistance)
        .Reference("shootParticle", &TurretActivationSceneTrap::shootParticle)
        .Field("delayStartShoot", &TurretActivationSceneTrap::delayStartShoot)
        .Field("delayBetweenShoots", &TurretActivationSceneTrap::delayBetweenShoots);
}

bool TurretActivationSceneTrap::Activate(PlayerBaseEntity* entity) {
    if (!BaseActiveSceneTrap::Activate(entity)) return false;
    // Arming again restarts the initial delay; leaving the old loop alive would double the rate of
    // fire.
    StopCoroutine(shoot_);
    shoot_ = StartCoroutine(ShootRoutine());
    return true;
}

// The loop ends here without any closing stage, while bullets already launched are left alone.
void TurretActivationSceneTrap::Deactivate() {
    BaseActiveSceneTrap::Deactivate();
    StopCoroutine(shoot_);
    shoot_ = {};
}

Engine::Routine TurretActivationSceneTrap::ShootRoutine() {
    co_await Engine::WaitForSeconds(delayStartShoot);
    for (;;) {
        if (!IsArmed) co_return;
        // Looked up anew for each shot, because the entity may be gone or under another client by
        // then. A failed check skips only this shot and the loop keeps its rhythm.
        PlayerBaseEntity* e = ActivatingPlayer();
        Engine::Transform* point = shootPoint.Get();
        if (e && e->IsMine() && point) {
            if (SceneTrapSystem* s = SceneTrapSystem::Instance())
                s->SendTurretShot(trapID, point->position(), point->position() + point->forward() * kShotLength);
        }
        co_await Engine::WaitForSeconds(delayBetweenShoots);
    }
}

BaseBullet* TurretActivationSceneTrap::Fire(glm::vec3 start, glm::vec3 end) {
    // A turret with no bullet set quietly does nothing, while a record that is set but yields no
    // bullet is logged as an error.
    if (bulletItem.IsEmpty()) return nullptr;
    BaseBullet* bullet = bulletItem.Get<BaseBullet>(nullptr);
    if (!bullet) {
        Engine::Debug::LogError("[TurretActivationSceneTrap] pool record '" + bulletItem.recordName + "' gave no bullet",
                                this);
        return nullptr;
    }
    // The pool details are handed over before the launch, so they are in place when the bullet
    // starts to move.
    bullet->SetPoolSource(bulletItem.poolType, bulletItem.recordName);
    bullet->Launch(damage, bulletSpeed, attackDistance, start, end, this, false);
    if (auto* p = shootParticle.Get()) p->Play();
    return bullet;
}

// Fires directly, without the armed and ownership checks and without going through
// SceneTrapSystem.
void TurretActivationSceneTrap::TestShoot() {
    if (Engine::Transform* p = shootPoint.Get()) Fire(p->position(), p->position() + p->forward() * kShotLength);
}

// The first child named ShootPoint wins. If there is none, the reference already set is kept and
// used for the particle search; the particle likewise stays as it was when none is found.
void TurretActivationSceneTrap::Collect() {
    for (Engine::Transform* t : gameObject()->GetComponentsInChildren<Engine::Transform>(true)) {
        if (t->gameObject()->name() == "ShootPoint") {
            shootPoint = t;
            break;
        }
    }
    if (Engine::Transform* p = shootPoint.Get()) {
        auto ps = p->gameObject()->GetComponentsInChildren<Particles::ParticleSystem>(true);
        if (!ps.empty()) shootParticle = ps.front();
    }
}

void TurretActivationSceneTrap::OnDestroy() {
    StopCoroutine(shoot_);
    BaseActiveSceneTrap::OnDestroy();
}

}  // namespace Quillory::Match

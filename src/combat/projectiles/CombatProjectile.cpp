/*
 * Runs a projectile's life on a client: activation, choice of look, impact sound and deactivation.
 * Activate records the launch transform and starts LookRoutine, which may wait two frames before
 * ChooseLook shows the ally or enemy visual and stretches it. SetTargetPosition is a separate step
 * that raises the initialized event. Deactivate ends the entity at once or, in delayed mode, stops
 * movers and collision checks and ends it two frames later.
 */
#include "combat/projectiles/CombatProjectile.h"

#include <cmath>

#include "combat/CombatFields.h"
#include "combat/CombatLinks.h"
#include "combat/CombatUnit.h"
#include "combat/damage/CombatCollisionCheckExecution.h"
#include "combat/damage/CombatCollisionHit.h"
#include "combat/movers/CombatMoverExecution.h"
#include "combat/projectiles/IBulletSingleVisualSettings.h"
#include "combat/projectiles/IBulletVisualSettings.h"
#include "platform/engine/GameObject.h"
#include "combat/projectiles/ICombatShooterSources.h"
#include "matchbase/IDamageDealer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/World.h"

namespace CombatConstructionSystem {

void CombatProjectile::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatProjectile>(registry, "CombatProjectile")
        .Entity()
        .Event("projectileInitializedEvent", &CombatProjectile::projectileInitializedEvent)
        .Event("projectileDeactivatedEvent", &CombatProjectile::projectileDeactivatedEvent)
        .Value("useTintedVisualSettings", &CombatProjectile::useTintedVisualSettings)
        .Ref("tintedVisual", &CombatProjectile::tintedVisual)
        .Ref("defaultVisual", &CombatProjectile::defaultVisual)
        .Ref("enemyVisual", &CombatProjectile::enemyVisual)
        .Value("activateVisualWithDelay", &CombatProjectile::activateVisualWithDelay)
        .Value("singleVisual", &CombatProjectile::singleVisual)
        .Value("deactivateVisualWithDelay", &CombatProjectile::deactivateVisualWithDelay)
        .Value("scale2DBullet", &CombatProjectile::scale2DBullet)
        .Value("soundCollisionEventPath", &CombatProjectile::soundCollisionEventPath);
}

namespace {
IBulletVisualSettings* Pair(const Engine::Ref<Engine::Component>& c) { return dynamic_cast<IBulletVisualSettings*>(c.Get()); }
}  // namespace

void CombatProjectile::Activate(IDamageable* newTarget, bool stand, Engine::Transform* point, CombatEntity*, bool) {
    // The parent and keepOnTargetDeath arguments are dropped: the base gets nullptr and false
    // whatever the caller passed.
    CombatEntity::Activate(newTarget, stand, point, nullptr, false);
    activationTransform = point;
    // A projectile that struck within its own activation is already back in its pool.
    if (gameObject()->activeInHierarchy()) RestartVisual();
}

void CombatProjectile::SetTargetPosition(glm::vec3 point) {
    // Stored before the event fires, so its listeners already read the new point through
    // TargetPosition.
    targetPosition = point;
    projectileInitializedEvent.Invoke(this, nullptr);
}

void CombatProjectile::RestartVisual() {
    // Ends a look still waiting from an earlier activation, so that two routines do not both
    // choose visuals.
    StopCoroutine(lookRoutine);
    lookRoutine = StartCoroutine(LookRoutine());
}

Engine::Routine CombatProjectile::LookRoutine() {
    if (activateVisualWithDelay) {
        co_await Engine::NextFrame{};
        co_await Engine::NextFrame{};
    }
    ChooseLook();
}

// A local teammate's shot gets the ally look. Other shots, and those with no known shooter, get
// the enemy look, unless the pair mode has no enemyVisual; then the ally look serves for both.
bool CombatProjectile::AllyLookChosen() {
    CombatUnit* unit = GetCombatUnit();
    auto* shooter = unit ? dynamic_cast<ICombatShooterSources*>(unit->NetworkOwner()) : nullptr;
    if (shooter && shooter->IsLocalTeam()) return true;
    return !enemyVisual && !useTintedVisualSettings;
}

void CombatProjectile::ChooseLook() {
    if (!singleVisual) {
        bool ally = AllyLookChosen();
        if (useTintedVisualSettings) {
            if (auto* t = dynamic_cast<IBulletSingleVisualSettings*>(tintedVisual.Get())) t->SetActive(true, ally);
        } else {
            // The look being hidden is the one told to clear its trails: an ally shot gives the
            // default visual (true, false) and the enemy visual (false, true).
            if (auto* d = Pair(defaultVisual)) d->SetActive(ally, !ally);
            if (auto* e = Pair(enemyVisual)) e->SetActive(!ally, ally);
        }
    }
    if (!scale2DBullet || useTintedVisualSettings) return;
    const auto& cam = Engine::World::Current().Statics<CombatProjectile>();
    float k = 1;
    if (cam.cameraOrthographic) {
        glm::vec3 f = transform()->forward();
        float z = glm::length(f) > 0 ? glm::normalize(f).z : 0;
        // Grows with the shot's share along world z. At a slope of 40 degrees 1/cos is about
        // 1.305, so a forward z of 1 or -1 gives 1.305, 0.5 gives 1.153 and a sideways shot keeps
        // 1.
        k = std::abs((1 / std::cos(glm::radians(cam.slopeAngle)) - 1) * z) + 1;
    }
    IBulletVisualSettings* d = Pair(defaultVisual);
    IBulletVisualSettings* e = Pair(enemyVisual);
    if (d && d->IsActive()) {
        d->SetLengthScale(k);
    } else if (e && e->IsActive()) {
        e->SetLengthScale(k);
    }
}

void CombatProjectile::Deactivate() {
    if (!deactivateVisualWithDelay) {
        projectileDeactivatedEvent.Invoke(this, nullptr);
        CombatEntity::Deactivate();
        if (auto* d = Pair(defaultVisual)) d->SetActive(false, false);
        if (auto* e = Pair(enemyVisual)) e->SetActive(false, false);
        return;
    }
    // A second call during the wait would start another routine and raise the deactivated event
    // twice.
    if (deactivating) return;
    if (!gameObject()->activeSelf()) {
        // An inactive object cannot run the delay; an entry still registered would leak.
        if (IsActivated()) DeactivateNow();
        return;
    }
    deactivating = true;
    delayedRoutine = StartCoroutine(DelayedDeactivation());
}

Engine::Routine CombatProjectile::DelayedDeactivation() {
    // Stopped first, since the object stays active for two more frames and should not travel on or
    // strike again meanwhile.
    for (const auto& c : BuildInComponents()) {
        CombatComponent* comp = c.Get();
        if (auto* m = dynamic_cast<CombatMoverExecution*>(comp)) m->Stop();
        if (auto* k = dynamic_cast<CombatCollisionCheckExecution*>(comp)) k->Stop();
    }
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    // Cleared before the base call, which may hand the object back to its pool; left set, it would
    // make Deactivate ignore the next launch.
    deactivating = false;
    projectileDeactivatedEvent.Invoke(this, nullptr);
    CombatEntity::Deactivate();
    if (useTintedVisualSettings) {
        if (auto* t = dynamic_cast<IBulletSingleVisualSettings*>(tintedVisual.Get())) t->SetActive(false, false);
        co_return;
    }
    if (auto* d = Pair(defaultVisual)) {
        d->SetActive(false, false);
    } else {
        SubLogger().LogError("Link not setted for defaultVisual");
    }
    if (auto* e = Pair(enemyVisual)) {
        e->SetActive(false, false);
    } else {
        SubLogger().LogError("Link not setted for enemyVisual");
    }
}

void CombatProjectile::PlayCollisionSound(const CombatCollisionHit& hit) {
    if (soundCollisionEventPath.empty()) return;
    IDamageable* d = CombatLinks::DamageableByCollider(hit.collider.Get());
    // Props, and colliders that belong to no damageable, make the sound; other damageables stay
    // silent here.
    if (d && !CombatLinks::IsProp(d)) return;
    Audio::AudioSystem::Current().PlayOneShot(soundCollisionEventPath, transform()->position());
}

void CombatProjectile::OnDestroy() {
    StopCoroutine(delayedRoutine);
    StopCoroutine(lookRoutine);
}

}  // namespace CombatConstructionSystem

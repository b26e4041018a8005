/*
 * Drops a pooled damage zone where the owner's bullets hit. A hit that passes the checks in
 * OnBulletHit is turned into a spot on the ground by GroundPoint, and SpawnZone takes a zone from
 * the pool, sets it up with this component's dots and schedules its return. The subscription
 * outlasts single activations, so the ability's state is checked on each hit.
 */
#include "abilities/DamageZoneAbilityComponent.h"

#include "abilities/DamageZoneController.h"
#include "core/pools/PoolManager.h"
#include "matchbase/CombatBulletEvents.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace Quillory::Abilities {

namespace {
bool IsGround(const Engine::RaycastHit& h) {
    const Engine::Collider* c = h.collider.Get();
    return c && c->gameObject()->CompareTag("Ground");
}
}  // namespace

void DamageZoneAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DamageZoneAbilityComponent>("DamageZoneAbilityComponent")
        .Setter("dots", [](DamageZoneAbilityComponent& c, const Engine::Json& j) { c.dots = DotsController::ReadDots(j, "DamageZoneAbilityComponent"); })
        .Field("damageZoneItem", &DamageZoneAbilityComponent::damageZoneItem);
}

void DamageZoneAbilityComponent::Awake() {
    if (subscribed_) return;
    CombatConstructionSystem::CombatBulletEvents::AnyBulletHit().Add(
        Engine::EventKey::Of(this), [this](const CombatConstructionSystem::CombatBulletHitInfo& h) { OnBulletHit(h); }).Detach();
    subscribed_ = true;
}

void DamageZoneAbilityComponent::OnDestroy() {
    if (!subscribed_) return;
    CombatConstructionSystem::CombatBulletEvents::AnyBulletHit().Remove(Engine::EventKey::Of(this));
    subscribed_ = false;
}

std::optional<glm::vec3> DamageZoneAbilityComponent::GroundPoint(glm::vec3 position, const Engine::RaycastHit* hit) {
    // Without a collider there is nothing to test for ground, so the bullet's own position is
    // taken as it is.
    if (!hit || !hit->collider.Get()) return position;
    if (IsGround(*hit)) return hit->point;
    // The ray starts above the hit so that a surface at the hit's own height is still below its
    // origin. A wall hit at height 4 casts from 5 down to -5; ground lower than that gives no
    // zone.
    const glm::vec3 from = hit->point + glm::vec3(0, 1, 0);
    for (const Engine::RaycastHit& h : Engine::Physics::RaycastAll(from, glm::vec3(0, -1, 0), 10.0f)) {
        if (IsGround(h)) return h.point;
    }
    return std::nullopt;
}

void DamageZoneAbilityComponent::OnBulletHit(const CombatConstructionSystem::CombatBulletHitInfo& hit) {
    PlayerAbility* a = Ability();
    // There is no IsMine check here, so each client that sees the hit drops its own zone.
    if (!a || !a->IsActive() || !hit.owner || hit.owner != a->OwnerUnit()) return;
    const std::optional<glm::vec3> point = GroundPoint(hit.position, hit.hit);
    if (point) SpawnZone(*point);
}

DamageZoneController* DamageZoneAbilityComponent::SpawnZone(glm::vec3 point) {
    if (damageZoneItem.IsEmpty()) return nullptr;
    Core::PoolManager* pools = Core::PoolManager::Instance();
    // A missing pool manager and a record without this controller both end in the error below,
    // while an empty item was already passed over silently.
    auto* zone = pools ? damageZoneItem.Get<DamageZoneController>(nullptr) : nullptr;
    if (!zone) {
        Engine::Debug::LogError("[DamageZoneAbilityComponent] pool record '" + damageZoneItem.recordName +
                                "' gave no damage zone");
        return nullptr;
    }
    PlayerAbility* a = Ability();
    CombatConstructionSystem::IDamageDealer* owner = a ? a->OwnerUnit() : nullptr;
    // The two -1 values keep the zone's own damage and life time, and an empty dots list keeps its
    // own dots. Setup copies the list, so the pointer is needed only during the call.
    zone->Setup(point, owner ? owner->idDealer() : std::string(), -1, -1, &dots);
    // Checked after Setup, when the life time is settled: a zone of 6 s is reported and still goes
    // back after 4 s.
    if (zone->lifeTime > kReturnDelay) {
        Engine::Debug::LogWarning("[DamageZoneAbilityComponent] the zone lives " + std::to_string(zone->lifeTime) +
                                  " s but goes back to its pool after " + std::to_string(kReturnDelay) + " s");
    }
    pools->ReturnDelayed(damageZoneItem, zone->gameObject(), kReturnDelay);
    return zone;
}

}  // namespace Quillory::Abilities

/*
 * Hooks into the bullet's end effect to leave a damage zone at the same point. The zone is taken
 * from a pool, set up with the shooter's id and handed back to the pool after its own lifetime.
 */
#include "match/player/weapons/ToxicBullet.h"

#include "abilities/DamageZoneController.h"
#include "core/pools/PoolManager.h"
#include "match/player/weapons/BaseWeapon.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Quillory::Match {

void ToxicBullet::Register(Engine::ComponentRegistry& registry) {
    RegisterBulletFields<ToxicBullet>(registry, "ToxicBullet")
        .Field("damageZoneItem", static_cast<Core::PoolItemDealer ToxicBullet::*>(&ToxicBullet::damageZoneItem));
}

Engine::GameObject* ToxicBullet::ShowDestroyEffect(glm::vec3 point) {
    Engine::GameObject* shown = BaseBullet::ShowDestroyEffect(point);
    // Runs whatever the base returned, so a bullet without a visible effect still leaves its zone.
    SpawnDamageZone(point);
    return shown;
}

void ToxicBullet::SpawnDamageZone(glm::vec3 point) {
    if (damageZoneItem.IsEmpty()) return;
    Core::PoolManager* pools = Core::PoolManager::Instance();
    if (!pools) return;
    auto* zone = damageZoneItem.Get<Abilities::DamageZoneController>(nullptr);
    if (!zone) {
        Engine::Debug::LogError("[ToxicBullet] pool record '" + damageZoneItem.recordName + "' gave no damage zone");
        return;
    }
    IDamageDealer* owner = OwnerDealer();
    // The owner may be gone by the time the bullet ends; the zone then gets an empty dealer id.
    zone->Setup(point, owner ? owner->idDealer() : std::string(), -1, -1);
    pools->ReturnDelayed(damageZoneItem, zone->gameObject(), zone->lifeTime);
}

}  // namespace Quillory::Match

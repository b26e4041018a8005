/*
 * Takes a projectile from a pool, binds it to the launching unit and arranges its way back.
 * GetEntity prefers the dealer of the shooter's active ability and falls back to poolItem. A
 * handler on the entity's deactivation then returns the object to the pool it was taken from, even
 * if the shooter's dealer has changed since.
 */
#include "combat/projectiles/CombatEntityPoolGetterForWeapon.h"

#include "combat/CombatEntity.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/projectiles/ICombatShooterSources.h"
#include "core/pools/PoolManager.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/Debug.h"

namespace CombatConstructionSystem {

void CombatEntityPoolGetterForWeapon::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityPoolGetterForWeapon>(registry, "CombatEntityPoolGetterForWeapon")
        .Component()
        .Value("poolItem", &CombatEntityPoolGetterForWeapon::poolItem);
}

CombatEntity* CombatEntityPoolGetterForWeapon::GetEntity() {
    Core::PoolItemDealer* dealer = &poolItem;
    CombatUnit* unit = GetCombatUnit();
    if (auto* shooter = unit ? dynamic_cast<ICombatShooterSources*>(unit->NetworkOwner()) : nullptr) {
        if (Core::PoolItemDealer* d = shooter->AbilityBulletDealer()) dealer = d;
    }
    Engine::GameObject* go = dealer->Take(nullptr);
    if (!go) return nullptr;
    CombatEntity* entity = go->GetComponent<CombatEntity>();
    // An object without a CombatEntity could never deactivate as one, so it goes back now instead
    // of staying out of its pool.
    if (!entity) {
        dealer->Return(go);
        return nullptr;
    }
    entity->Bind(unit, entity);
    Engine::EventKey key = Engine::EventKey::Of(this);
    // The source pool by value: the dealer may be gone when the entity comes back.
    entity->onDeactivatedHandlers.Add(
        key, [key, type = dealer->poolType, record = dealer->recordName](CombatEntity* e) {
            // Removed on first use: a reused object would otherwise gather one handler for each
            // launch.
            e->onDeactivatedHandlers.Remove(key);
            Core::PoolManager* m = Core::PoolManager::Instance();
            if (!m || !e->gameObject()) {
                Engine::Debug::LogError("CHECK ME i is NULL. pool item dealer!!");
                return;
            }
            m->ReturnToPool(type, record, e->gameObject());
        }).Detach();
    return entity;
}

}  // namespace CombatConstructionSystem

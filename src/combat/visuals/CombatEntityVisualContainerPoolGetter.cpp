/*
 * Supplies combat entities from one of two pools, chosen by whether the own unit is friendly.
 * GetEntity() takes an object, binds its entity to that unit and subscribes to its deactivation,
 * which sends it back to a pool.
 */
#include "combat/visuals/CombatEntityVisualContainerPoolGetter.h"

#include "combat/CombatEntity.h"
#include "combat/CombatFields.h"
#include "combat/visuals/CombatTeamCheck.h"
#include "platform/engine/GameObject.h"

namespace CombatConstructionSystem {

void CombatEntityVisualContainerPoolGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityVisualContainerPoolGetter>(registry, "CombatEntityVisualContainerPoolGetter")
        .Component()
        .Value("mainPoolItem", &CombatEntityVisualContainerPoolGetter::mainPoolItem)
        .Value("noMainPoolItem", &CombatEntityVisualContainerPoolGetter::noMainPoolItem);
}

Core::PoolItemDealer& CombatEntityVisualContainerPoolGetter::PoolForSide() {
    return CombatTeamCheck::IsFriendly(GetCombatUnit()) ? mainPoolItem : noMainPoolItem;
}

CombatEntity* CombatEntityVisualContainerPoolGetter::GetEntity() {
    Core::PoolItemDealer& pool = PoolForSide();
    Engine::GameObject* go = pool.IsEmpty() ? nullptr : pool.Take(nullptr);
    CombatEntity* entity = go ? go->GetComponent<CombatEntity>() : nullptr;
    // Covers both an empty pool and an object without a CombatEntity; the latter is returned to
    // the pool it came from before null is given back.
    if (!entity) {
        if (go) pool.Return(go);
        SubLogger().LogError("Can't get combat entity " + noMainPoolItem.recordName +
                             " from pool! Check its exixts in pool and it's a CombatEntity!");
        return nullptr;
    }
    entity->Bind(GetCombatUnit(), entity);
    Engine::EventKey key = Engine::EventKey::Of(this);
    // The handler holds a reference instead of a raw this, since it may run after the getter is
    // gone; in that case nothing is returned to a pool.
    Engine::Ref<CombatEntityVisualContainerPoolGetter> self(this);
    entity->onDeactivatedHandlers.Add(key, [self, key](CombatEntity* e) {
        // Each take adds a handler, so this one removes itself; otherwise a reused entity would
        // collect handlers and be returned more than once.
        e->onDeactivatedHandlers.Remove(key);
        // The side is chosen again on return, as it was on taking.
        if (auto* getter = self.Get()) getter->PoolForSide().Return(e->gameObject());
    }).Detach();
    return entity;
}

}  // namespace CombatConstructionSystem

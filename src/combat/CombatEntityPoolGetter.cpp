/*
 * Takes an entity from the pool for each request, binds it to this getter's unit and hooks its
 * deactivation so that it is returned. Each call can therefore yield a different entity.
 */
#include "combat/CombatEntityPoolGetter.h"

#include "combat/CombatEntity.h"
#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatEntityPoolGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityPoolGetter>(registry, "CombatEntityPoolGetter")
        .Component()
        .Value("poolItem", &CombatEntityPoolGetter::poolItem);
}

CombatEntity* CombatEntityPoolGetter::GetEntity() {
    if (poolItem.IsEmpty()) {
        SubLogger().LogError("Link not setted for poolItem");
        return nullptr;
    }
    Engine::GameObject* go = poolItem.Take(nullptr);
    CombatEntity* entity = go ? go->GetComponent<CombatEntity>() : nullptr;
    if (!entity) {
        // The object was already taken, so it goes back even though it has no CombatEntity.
        if (go) poolItem.Return(go);
        SubLogger().LogError("Can't get combat entity \"" + poolItem.recordName +
                             "\" from pool! Check its exixts in pool and it's a CombatEntity!");
        return nullptr;
    }
    entity->Bind(GetCombatUnit(), entity);
    Engine::EventKey key = Engine::EventKey::Of(this);
    Engine::Ref<CombatEntityPoolGetter> self(this);
    entity->onDeactivatedHandlers.Add(key, [self, key](CombatEntity* e) {
        CombatEntityPoolGetter* getter = self.Get();
        // The handler removes itself before the return; otherwise a reused entity would gather one
        // handler per use and be returned repeatedly.
        e->onDeactivatedHandlers.Remove(key);
        if (getter) getter->poolItem.Return(e->gameObject());
    }).Detach();
    return entity;
}

}  // namespace CombatConstructionSystem

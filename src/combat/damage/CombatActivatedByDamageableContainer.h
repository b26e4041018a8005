#pragma once
#include <vector>

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/DamageableRef.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The entity activated for each damageable, answered for the getter's current damageable.
class CombatActivatedByDamageableContainer : public CombatEntityGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDamageableGetter> _currentDamageableGetter;

    CombatEntity* GetEntity() override;
    // A damageable that already has an entry keeps it; the add is refused with an error.
    bool Add(CombatEntity* entity);
    void Remove();
    size_t Count() const { return entries.size(); }

private:
    struct Entry {
        DamageableRef damageable;
        Engine::Ref<CombatEntity> entity;
    };
    IDamageable* Current();
    std::vector<Entry> entries;
};

}  // namespace CombatConstructionSystem

/*
 * Maps damageables to the entities activated for them. Add, Remove and GetEntity take no
 * damageable: each asks the getter for the current one, so what they act on depends on what the
 * getter returns at the time of the call. Add and Remove log an error when no getter is set, while
 * GetEntity just returns null.
 */
#include "combat/damage/CombatActivatedByDamageableContainer.h"

#include <algorithm>

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatActivatedByDamageableContainer::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatActivatedByDamageableContainer>(registry, "CombatActivatedByDamageableContainer")
        .Component()
        .Ref("_currentDamageableGetter", &CombatActivatedByDamageableContainer::_currentDamageableGetter);
}

IDamageable* CombatActivatedByDamageableContainer::Current() {
    CombatDamageableGetter* g = _currentDamageableGetter.Get();
    return g ? g->Get() : nullptr;
}

CombatEntity* CombatActivatedByDamageableContainer::GetEntity() {
    IDamageable* d = Current();
    if (!d) return nullptr;
    for (const auto& e : entries) {
        // The entity is held by reference too, so the result can be null although an entry exists.
        if (d && e.damageable.Get() == d) return e.entity.Get();
    }
    return nullptr;
}

bool CombatActivatedByDamageableContainer::Add(CombatEntity* entity) {
    if (!_currentDamageableGetter) {
        SubLogger().LogError("_currentDamageableGetter is null");
        return false;
    }
    IDamageable* d = Current();
    // Entries of destroyed damageables go first, so a new object at the same address is not
    // taken for the old one.
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.damageable; }),
                  entries.end());
    for (const auto& e : entries) {
        // The first entry is kept, so an entity has to be removed before another can be stored for
        // the same damageable.
        if (e.damageable.Identity() == d) {
            SubLogger().LogError("An entity is already stored for this damageable; the existing entry is kept");
            return false;
        }
    }
    entries.push_back({DamageableRef(d), entity});
    return true;
}

void CombatActivatedByDamageableContainer::Remove() {
    if (!_currentDamageableGetter) {
        SubLogger().LogError("_currentDamageableGetter is null");
        return;
    }
    IDamageable* d = Current();
    // Compares by Identity, as Add does. If the current damageable has no entry, nothing changes
    // and no error is logged.
    entries.erase(std::remove_if(entries.begin(), entries.end(), [d](const Entry& e) { return e.damageable.Identity() == d; }),
                  entries.end());
}

}  // namespace CombatConstructionSystem

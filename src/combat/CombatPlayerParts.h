#pragma once
#include "combat/CombatUnit.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace CombatConstructionSystem {

// Finds a part of a player (its presentation, invisibility switch, ammunition bar): the damageable
// or unit itself when it is one, else a component of the object it stands on. The player actor
// keeps these parts beside its entity rather than in it.
class CombatPlayerParts {
  public:
    template <class T>
    static T* Of(IDamageable* d) {
        if (!d) return nullptr;
        if (auto* part = dynamic_cast<T*>(d)) return part;
        Engine::Transform* t = d->mainTransform();
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* Of(CombatUnit* unit) {
        if (!unit) return nullptr;
        if (auto* part = dynamic_cast<T*>(unit)) return part;
        return unit->GetComponent<T>();
    }
};

}  // namespace CombatConstructionSystem

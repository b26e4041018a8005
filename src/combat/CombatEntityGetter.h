#pragma once
#include "combat/CombatComponent.h"

namespace CombatConstructionSystem {

class CombatEntity;

// Gives other components the entity to work on.
class CombatEntityGetter : public CombatComponent {
public:
    virtual CombatEntity* GetEntity() = 0;
    // The unit's replacement for this getter when it gives an entity, else this getter's own.
    CombatEntity* Entity();
    template <class T>
    T* EntityAs() {
        return dynamic_cast<T*>(Entity());
    }

private:
    // Set while this getter asks its replacement: a replacement that lists this getter again gets
    // this getter's own entity instead of asking itself without end.
    bool askingReplacement_ = false;
};

}  // namespace CombatConstructionSystem

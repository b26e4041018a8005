#include "combat/CombatEntityGetter.h"

#include "combat/CombatEntityGetterReplacements.h"
#include "combat/CombatUnit.h"

namespace CombatConstructionSystem {

CombatEntity* CombatEntityGetter::Entity() {
    if (CombatUnit* unit = GetCombatUnit()) {
        CombatEntityGetterReplacements* r = unit->EntityGetterReplacements();
        if (r && !r->Empty()) {
            CombatEntityGetter* replacement = r->Get(CombatID());
            if (replacement && replacement != this) {
                if (CombatEntity* e = replacement->GetEntity()) return e;
            }
        }
    }
    return GetEntity();
}

}  // namespace CombatConstructionSystem

/*
 * Resolves an entity through the unit's replacement table, falling back to this getter's own
 * GetEntity when the unit, the table, the entry or the replacement's entity is absent.
 */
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
                if (askingReplacement_) {
                    SubLogger().LogError("the replacement of entity getter '" + CombatID() + "' leads back to it");
                    return GetEntity();
                }
                askingReplacement_ = true;
                // The replacement is asked through GetEntity, not Entity, so a replacement
                // registered for that getter's own id is not followed from here.
                CombatEntity* e = replacement->GetEntity();
                askingReplacement_ = false;
                if (e) return e;
            }
        }
    }
    return GetEntity();
}

}  // namespace CombatConstructionSystem

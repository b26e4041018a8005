/*
 * Registers the mark name, the clamper and the target reference as a plain component, since this
 * type supplies a value and is not executed.
 */
#include "combat/marks/CombatCountMarksGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatCountMarksGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCountMarksGetter>(registry, "CombatCountMarksGetter")
        .Component()
        .Value("markType", &CombatCountMarksGetter::markType)
        .Clamper("_clamper", &CombatCountMarksGetter::_clamper)
        .Ref("_damageable", &CombatCountMarksGetter::_damageable);
}

}  // namespace CombatConstructionSystem

/*
 * Registers the object-visibility getter as a component, with the scene object it refers to under
 * the field name "targetSceneObject".
 */
#include "combat/visibility/CombatObjectVisibleGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatObjectVisibleGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatObjectVisibleGetter>(registry, "CombatObjectVisibleGetter")
        .Component()
        .Ref("targetSceneObject", &CombatObjectVisibleGetter::targetSceneObject);
}

}  // namespace CombatConstructionSystem

/*
 * Registers the getter as a component with one reference, the animator that it hands out to the
 * blocks using it.
 */
#include "combat/feedback/CombatAnimatorInstanceGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatAnimatorInstanceGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatAnimatorInstanceGetter>(registry, "CombatAnimatorInstanceGetter")
        .Component()
        .Ref("_animator", &CombatAnimatorInstanceGetter::_animator);
}

}  // namespace CombatConstructionSystem

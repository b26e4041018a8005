#include "bootstrap/CombatComponents.h"

#include "combat/CombatCoreComponents.h"

namespace Bootstrap {

using namespace CombatConstructionSystem;

void RegisterCombatComponents(Engine::ComponentRegistry& registry) {
    CombatCoreComponents::Register(registry);
    RegisterCombatDamageComponents(registry);
    RegisterCombatPointComponents(registry);
    RegisterCombatMotionComponents(registry);
    RegisterCombatAbilityComponents(registry);
    RegisterCombatPresentationComponents(registry);
}

}  // namespace Bootstrap

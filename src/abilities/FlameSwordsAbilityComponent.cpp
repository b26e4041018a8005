/*
 * Registers the component with its swords reference, the object that SetSwordsVisible switches on
 * and off.
 */
#include "abilities/FlameSwordsAbilityComponent.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Abilities {

void FlameSwordsAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<FlameSwordsAbilityComponent>("FlameSwordsAbilityComponent")
        .Reference("swords", &FlameSwordsAbilityComponent::swords);
}

}  // namespace Quillory::Abilities

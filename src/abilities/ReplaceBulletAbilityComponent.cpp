/*
 * Registers the component with the engine's registry, exposing its bullet record as a field under
 * the name "bullet".
 */
#include "abilities/ReplaceBulletAbilityComponent.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Abilities {

void ReplaceBulletAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ReplaceBulletAbilityComponent>("ReplaceBulletAbilityComponent")
        .Field("bullet", &ReplaceBulletAbilityComponent::bullet);
}

}  // namespace Quillory::Abilities

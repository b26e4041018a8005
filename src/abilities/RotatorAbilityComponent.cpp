/*
 * Reads the rotator's speed once, at initialisation, and passes it on through a link instead of
 * turning the object itself.
 */
#include "abilities/RotatorAbilityComponent.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Quillory::Abilities {

void RotatorAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RotatorAbilityComponent>("RotatorAbilityComponent")
        .Reference("rotator", &RotatorAbilityComponent::rotator)
        .Field("rotationSpeedParameter", &RotatorAbilityComponent::rotationSpeedParameter);
}

void RotatorAbilityComponent::OnInit(const std::string& name) {
    // A link set on this component wins over the world's default. Speed is stored even when there
    // is no link or rotator to receive it.
    if (!links.setRotationSpeed) links.setRotationSpeed = world()->Statics<RotatorAbilityComponent>().defaults.setRotationSpeed;
    Speed = rotationSpeedParameter.GetValue(name);
    if (links.setRotationSpeed && rotator) links.setRotationSpeed(rotator.Get(), Speed);
}

}  // namespace Quillory::Abilities

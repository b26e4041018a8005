/*
 * Passes the ability's activation and deactivation on to the owner's abilities controller as an on
 * or off flag; without an ability or a live controller the call does nothing.
 */
#include "abilities/IgnoreObstaclesOnTargetSearchAbilityComponent.h"

#include "abilities/PlayerAbilitiesController.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Abilities {

void IgnoreObstaclesOnTargetSearchAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<IgnoreObstaclesOnTargetSearchAbilityComponent>("IgnoreObstaclesOnTargetSearchAbilityComponent");
}

void IgnoreObstaclesOnTargetSearchAbilityComponent::Set(bool on) {
    PlayerAbility* a = Ability();
    if (PlayerAbilitiesController* c = a ? a->controller.Get() : nullptr) c->SetOwnerIgnoresObstacles(on);
}

}  // namespace Quillory::Abilities

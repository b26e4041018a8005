/*
 * Works out a damage value when the ability is initialised, passes it to the listed dealer objects
 * through a callback, and shows or hides the damaging object as the ability starts and stops. The
 * callback comes from this component's links, or else from defaults kept in the world's statics.
 */
#include "abilities/DamagingObjectNearPlayerAbilityComponent.h"

#include "abilities/AbilityVisibility.h"
#include "abilities/AbilityButtonFields.h"
#include "abilities/PlayerAbilitiesController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Quillory::Abilities {

void DamagingObjectNearPlayerAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    using Self = DamagingObjectNearPlayerAbilityComponent;
    registry.Register<Self>("DamagingObjectNearPlayerAbilityComponent")
        .Reference("damagingObject", &Self::damagingObject)
        .Setter("damageDealers", [](Self& s, const Engine::Json& j) { ReadRefList<Self>(s, j, &Self::damageDealers); })
        .Field("damageMultiplierFromPlayerDamage", &Self::damageMultiplierFromPlayerDamage)
        .Field("damageParameter", &Self::damageParameter);
}

void DamagingObjectNearPlayerAbilityComponent::OnInit(const std::string& name) {
    // A callback set on this instance wins. The shared default has to be installed before OnInit
    // runs, because it is copied here and not looked up again.
    if (!links.setupDealer) links.setupDealer = world()->Statics<DamagingObjectNearPlayerAbilityComponent>().defaults.setupDealer;
    Damage = damageParameter.GetValue(name);
    PlayerAbility* a = Ability();
    PlayerAbilitiesController* c = a ? a->controller.Get() : nullptr;
    // With the flag set the parameter acts as a factor: 0.5 with an owner base damage of 200 gives
    // 100. Without a controller it stays 0.5.
    if (damageMultiplierFromPlayerDamage && c) Damage *= c->OwnerBaseDamage();
    if (!links.setupDealer) return;
    for (const auto& d : damageDealers) {
        if (Engine::GameObject* go = d.Get()) links.setupDealer(go, Damage, a);
    }
}

// The object follows its owner's visibility while the ability runs.
void DamagingObjectNearPlayerAbilityComponent::Activate() {
    PlayerAbility* a = Ability();
    AbilityVisibility::Show(damagingObject.Get(), a ? a->owner.Get() : nullptr);
}

void DamagingObjectNearPlayerAbilityComponent::Deactivate() {
    AbilityVisibility::Hide(damagingObject.Get());
}

// Hides the object even when the component goes away while its ability is still running.
void DamagingObjectNearPlayerAbilityComponent::OnDestroy() { Deactivate(); }

}  // namespace Quillory::Abilities

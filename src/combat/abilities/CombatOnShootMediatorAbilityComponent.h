#pragma once
#include "abilities/BaseAbilityComponent.h"
#include "combat/CombatEventExecution.h"
#include "combat/damage/TargetableRef.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Turns every attack of the ability player's weapon, while the ability is on, into "Execute".
class CombatOnShootMediatorAbilityComponent : public Quillory::Abilities::BaseAbilityComponent {
public:
    bool useOnlyOwner = false;
    CombatEventExecution Execute{"Execute"};

    void Activate() override;
    void Deactivate() override;
    void OnAttacked(Quillory::Match::ITargetable* target);
    // The last attack's target; none after an attack without one.
    Quillory::Match::ITargetable* LastShotTarget() const { return lastShotTarget.Get(); }
    void OnDestroy() override { Deactivate(); }

    static void Register(Engine::ComponentRegistry& registry);

private:
    // The weapon listened to, so a weapon change between on and off still unsubscribes.
    Engine::Ref<Engine::Component> subscribedWeapon;
    bool subscribed = false;
    TargetableRef lastShotTarget;
};

}  // namespace CombatConstructionSystem

/*
 * Declares an ability component that is also a source of hit data. Execute tells listeners that a
 * hit happened but is invoked with null arguments, so they fetch the details through HitPosition
 * and HitDamageable, which return what the latest handler stored.
 */
#pragma once
#include "abilities/BaseAbilityComponent.h"
#include "combat/CombatEventExecution.h"
#include "combat/DamageableRef.h"
#include "matchbase/CombatBulletHitInfo.h"
#include "combat/points/ICombatPointSources.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {
class ITargetable;
}

namespace CombatConstructionSystem {

class CombatBaseFilter;

// Turns the hits of the ability player's own bullets fired while the ability is on, and of its zone
// weapon, into "Execute".
class CombatBulletHitMediatorAbilityComponent : public Quillory::Abilities::BaseAbilityComponent,
                                                public ICombatBulletHitSource {
public:
    // Optional; unset, it lets each hit through.
    Engine::Ref<CombatBaseFilter> executeOnDamageableFilter;
    CombatEventExecution Execute{"Execute"};

    void Activate() override;
    void Deactivate() override;
    void OnBulletHit(const CombatBulletHitInfo& hit);
    void OnZoneHit(Quillory::Match::ITargetable* target);
    glm::vec3 HitPosition() const override { return hitPosition; }
    IDamageable* HitDamageable() const override { return hitDamageable.Get(); }
    // The registered handlers capture `this`, so they have to be removed before the component goes
    // away.
    void OnDestroy() override { Deactivate(); }

    static void Register(Engine::ComponentRegistry& registry);

private:
    bool Accepts(IDamageable* d) const;
    bool subscribed = false;
    // Set only while subscribed to a weapon with zone hits; Deactivate uses it to find the weapon
    // again.
    Engine::Ref<Engine::Component> zoneWeapon;
    // Written by bullet hits only, and zero until the first one.
    glm::vec3 hitPosition{0};
    DamageableRef hitDamageable;
};

}  // namespace CombatConstructionSystem

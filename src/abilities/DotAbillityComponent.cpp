/*
 * Subscribes to the hits of the owner's zone weapon while the ability is active and turns a hit
 * into the listed dots on the target. The weapon is remembered between Activate and Deactivate, so
 * the subscription is removed from the same weapon that received it.
 */
#include "abilities/DotAbillityComponent.h"

#include "abilities/IDotReceiver.h"
#include "abilities/OwnerZoneWeapon.h"
#include "matchbase/ICombatZoneWeaponHits.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Abilities {

void DotAbillityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DotAbillityComponent>("DotAbillityComponent")
        .Setter("dots", [](DotAbillityComponent& c, const Engine::Json& j) {
            c.dots = DotsController::ReadDots(j, "DotAbillityComponent");
        });
}

void DotAbillityComponent::Activate() {
    // A second Activate must not subscribe twice. If no suitable weapon was found the reference is
    // still empty, so a later call tries again.
    if (zoneWeapon_) return;
    Engine::Component* weapon = OwnerZoneWeapon(Ability());
    auto* hits = dynamic_cast<CombatConstructionSystem::ICombatZoneWeaponHits*>(weapon);
    if (!hits) return;
    // The callback holds a bare this, so it has to be removed before the component dies; OnDestroy
    // does that through Deactivate.
    hits->AddHit(Engine::EventKey::Of(this), [this](Match::ITargetable* t) { OnZoneHit(t); });
    zoneWeapon_ = weapon;
}

void DotAbillityComponent::Deactivate() {
    if (auto* hits = dynamic_cast<CombatConstructionSystem::ICombatZoneWeaponHits*>(zoneWeapon_.Get()))
        hits->RemoveHit(Engine::EventKey::Of(this));
    zoneWeapon_.Reset();
}

void DotAbillityComponent::OnZoneHit(Match::ITargetable* target) {
    PlayerAbility* a = Ability();
    if (!a || !a->IsActive() || !a->IsMine() || !target) return;
    auto* receiver = dynamic_cast<IDotReceiver*>(target);
    // The target itself may take dots; failing that, its damageable part is asked.
    if (!receiver) receiver = dynamic_cast<IDotReceiver*>(target->Damageable());
    if (!receiver) return;
    for (const Dot& d : dots) receiver->ApplyDot(d, a->OwnerUnit());
}

}  // namespace Quillory::Abilities

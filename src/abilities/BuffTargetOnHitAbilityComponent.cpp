/*
 * Turns the configured entries into ready buffs at initialisation and hands them to the buffs
 * manager for targets hit by the owner's bullets, listening to the shared hit event between
 * activation and deactivation.
 */
#include "abilities/BuffTargetOnHitAbilityComponent.h"

#include "abilities/BuffsManager.h"
#include "abilities/IBuffReceiver.h"
#include "matchbase/CombatBulletEvents.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Abilities {

void BuffTargetOnHitAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BuffTargetOnHitAbilityComponent>("BuffTargetOnHitAbilityComponent")
        .Field("buffsType", &BuffTargetOnHitAbilityComponent::buffsType);
}

void BuffTargetOnHitAbilityComponent::OnInit(const std::string& name) {
    // Cleared first, so a repeated initialisation does not double the buffs.
    PreparedBuffs.clear();
    for (const auto& info : buffsType) {
        Buff b;
        b.buffType = info.buffType;
        b.buffID = name;
        b.multiplier = info.buffParameter.GetValue(name);
        b.isTemporary = true;
        b.actionTime = info.buffTime;
        PreparedBuffs.push_back(b);
    }
}

void BuffTargetOnHitAbilityComponent::Activate() {
    PlayerAbility* a = Ability();
    // The flag keeps a second activation from adding the handler twice.
    if (!a || !a->IsMine() || subscribed_) return;
    // The handler holds a plain this and the subscription is detached, so it lasts until
    // Unsubscribe removes it by key. OnDestroy has to do that before the component goes away.
    CombatConstructionSystem::CombatBulletEvents::BulletHit().Add(
        Engine::EventKey::Of(this), [this](const CombatConstructionSystem::CombatBulletHitInfo& h) { OnBulletHit(h); }).Detach();
    subscribed_ = true;
}

void BuffTargetOnHitAbilityComponent::Deactivate() { Unsubscribe(); }

void BuffTargetOnHitAbilityComponent::Unsubscribe() {
    if (!subscribed_) return;
    CombatConstructionSystem::CombatBulletEvents::BulletHit().Remove(Engine::EventKey::Of(this));
    subscribed_ = false;
}

void BuffTargetOnHitAbilityComponent::OnBulletHit(const CombatConstructionSystem::CombatBulletHitInfo& hit) {
    PlayerAbility* a = Ability();
    // The event is shared, so hits by other units arrive here too and are filtered out.
    if (!a || !a->IsActive() || !hit.owner || hit.owner != a->OwnerUnit()) return;
    auto* receiver = dynamic_cast<IBuffReceiver*>(hit.damageable.Get());
    if (!receiver) return;
    auto manager = BuffsManager::Of(*world());
    for (const Buff& b : PreparedBuffs) manager.ApplyBuff(receiver, b);
}

}  // namespace Quillory::Abilities

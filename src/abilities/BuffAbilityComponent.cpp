/*
 * Puts the configured permanent buffs on the ability's owner at activation and takes them off at
 * deactivation, with BuffIds carrying the manager's indexes from one call to the other.
 */
#include "abilities/BuffAbilityComponent.h"

#include "abilities/Buff.h"
#include "abilities/BuffsManager.h"
#include "abilities/IBuffReceiver.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Abilities {

void from_json(const Engine::Json& j, BuffAbilityComponent::AbilityBuffInfo& info) {
    info.buffType = static_cast<BuffType>(j.value("buffType", 0));
    if (j.contains("buffParameter")) j.at("buffParameter").get_to(info.buffParameter);
    info.buffTime = j.value("buffTime", -1.0f);
}

void BuffAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BuffAbilityComponent>("BuffAbilityComponent").Field("buffsType", &BuffAbilityComponent::buffsType);
}

void BuffAbilityComponent::Activate() {
    PlayerAbility* a = Ability();
    if (!a || !a->IsMine()) return;
    // Null when the owner takes no buffs; ApplyBuff then logs an error and returns -1.
    auto* receiver = dynamic_cast<IBuffReceiver*>(a->OwnerUnit());
    auto manager = BuffsManager::Of(*world());
    for (const AbilityBuffInfo& info : buffsType) {
        Buff b;
        b.buffType = info.buffType;
        b.buffID = a->AbilityName();
        b.multiplier = info.buffParameter.GetValue(a->AbilityName());
        // Not temporary, so the buff lasts until Deactivate removes it by index.
        b.isTemporary = false;
        const int32_t index = manager.ApplyBuff(receiver, b);
        // A refused buff yields -1, which must stay out of the list Deactivate works through.
        if (index >= 0) BuffIds.push_back(index);
    }
}

void BuffAbilityComponent::Deactivate() {
    auto manager = BuffsManager::Of(*world());
    for (int32_t index : BuffIds) manager.RemoveBuff(index);
    BuffIds.clear();
}

}  // namespace Quillory::Abilities

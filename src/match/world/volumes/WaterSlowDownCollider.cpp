/*
 * Slows the local player inside a trigger: entering applies a walk-speed buff and stores its
 * handle, and leaving removes the buff by that handle.
 */
#include "match/world/volumes/WaterSlowDownCollider.h"

#include "abilities/Buff.h"
#include "abilities/BuffsManager.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Match {

void WaterSlowDownCollider::Register(Engine::ComponentRegistry& registry) {
    registry.Register<WaterSlowDownCollider>("WaterSlowDownCollider");
}

PlayerBaseEntity* WaterSlowDownCollider::LocalPlayerOf(Engine::Collider* other) const {
    auto* targets = InGameTargets::Of(*world());
    // The cast gives null for a damageable that is no PlayerBaseEntity, and the IsLocalPlayer test
    // drops the rest, so each client slows only its own player.
    auto* e = targets && other ? dynamic_cast<PlayerBaseEntity*>(targets->GetDamageableByCollider(other)) : nullptr;
    return e && e->IsLocalPlayer() ? e : nullptr;
}

void WaterSlowDownCollider::OnTriggerEnter(Engine::Collider* other) {
    PlayerBaseEntity* me = LocalPlayerOf(other);
    if (!me) return;
    Abilities::Buff slow;
    slow.buffType = Abilities::BuffType::WalkSpeed;
    slow.multiplier = kSlowMultiplier;
    slow.buffID = kBuffId;
    // The buff has to last as long as the stay in the water, so OnTriggerExit ends it.
    slow.isTemporary = false;
    // A second entry applies another buff and keeps only the newest handle.
    handle_ = Abilities::BuffsManager::Of(*world()).ApplyBuff(me, slow);
}

void WaterSlowDownCollider::OnTriggerExit(Engine::Collider* other) {
    if (!LocalPlayerOf(other)) return;
    Abilities::BuffsManager::Of(*world()).RemoveBuff(handle_);
}

}  // namespace Quillory::Match

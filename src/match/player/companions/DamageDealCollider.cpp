/*
 * Turns a trigger contact into damage, but only where the owner is controlled locally. Setup has
 * to supply the damage and the owner first; until then contacts are ignored. A contact passes the
 * target lookup, the prop filter and the target's own check before damage is applied.
 */
#include "match/player/companions/DamageDealCollider.h"

#include "combat/CombatFields.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/PropEntity.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Match {

void DamageDealCollider::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<DamageDealCollider>("DamageDealCollider");
    CombatConstructionSystem::CombatFields<DamageDealCollider>(b).Event("OnColliderDamage",
                                                                        &DamageDealCollider::OnColliderDamage);
}

void DamageDealCollider::OnTriggerEnter(Engine::Collider* other) {
    // Without the IsMine test, each client holding a copy of the owner would deal the same hit
    // again.
    if (!owner_ || !owner_->IsMine()) return;
    InGameTargets* targets = InGameTargets::Instance();
    CombatConstructionSystem::IDamageable* d = targets ? targets->GetDamageableByCollider(other) : nullptr;
    if (!d) return;
    if (wasIgnoringProps && dynamic_cast<PropEntity*>(d)) return;
    if (!d->IsCanBeDamaged(owner_.Get())) return;
    d->ApplyDamage(damage_, owner_.Get(), nullptr);
    // Raised after the damage has been applied, so a contact refused above raises nothing.
    OnColliderDamage.Invoke(owner_.Get(), nullptr);
}

}  // namespace Quillory::Match

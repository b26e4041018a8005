/*
 * Runs one detection and turns its hits into events. OnExecute subscribes, calls Detect and
 * unsubscribes, so hits count while Detect is running; each goes through HitReceived, which asks
 * TryAccept and then fires the collision event. An accepted hit clears pending, and if the flag is
 * still set after the detection the fail event fires.
 */
#include "combat/damage/CombatCollisionCheckExecution.h"

#include "combat/CombatEntity.h"
#include "combat/CombatFields.h"
#include "combat/damage/CombatCastCollisionDetection.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"

namespace CombatConstructionSystem {

void CombatCollisionCheckExecution::Register(Engine::ComponentRegistry& registry) {
    BindFields(Fields<CombatCollisionCheckExecution>(registry, "CombatCollisionCheckExecution"));
}

IDamageable* CombatCollisionCheckExecution::LastHitDamageable() const {
    auto* targets = Quillory::Match::InGameTargets::Instance();
    return targets ? targets->GetDamageableByCollider(lastHit.collider.Get()) : nullptr;
}

void CombatCollisionCheckExecution::OnExecute() {
    pending = true;
    CombatCollisionDetection* detection = Detection();
    auto* cast = dynamic_cast<CombatCastCollisionDetection*>(detection);
    const auto key = Engine::EventKey::Of(this);
    if (cast) cast->AddHitDetected(key, [this](const CombatCollisionHit& h) { HitReceived(h); });
    if (detection) detection->Detect(transform()->position(), transform()->rotation());
    if (cast) cast->RemoveHitDetected(key);
    if (pending) {
        OnFailCollisionEventExecution.Invoke(this, nullptr);
        pending = false;
    }
}

void CombatCollisionCheckExecution::HitReceived(const CombatCollisionHit& hit) {
    if (!TryAccept(hit)) return;
    pending = false;
    // An accepted hit on an inactive object still prevents the fail event, but raises no collision
    // event.
    if (!gameObject()->activeInHierarchy()) return;
    OnCollisionEventExecution.Invoke(this, nullptr);
    HitAccepted.Raise(lastHit);
}

bool CombatCollisionCheckExecution::TryAccept(const CombatCollisionHit& hit) {
    // Stored before the filter is asked, so LastHit holds the latest hit offered, including one
    // the filter turns down.
    lastHit = hit;
    if (CombatDamageableTypeFilter* f = collisionDamageableFilter.Get()) {
        auto* targets = Quillory::Match::InGameTargets::Instance();
        IDamageable* d = targets ? targets->GetDamageableByCollider(hit.collider.Get()) : nullptr;
        // The filter is also asked when the collider maps to no damageable, so it decides what
        // null means.
        if (!f->Check(d)) return false;
    }
    if (moveEntityToHitPoint) {
        if (CombatEntity* e = GetCombatEntity()) e->transform()->SetPosition(hit.point);
    }
    Engine::Collider* c = hit.collider.Get();
    Log(CombatID() + ": Applied collided target: " + (c ? c->gameObject()->name() : std::string()));
    return true;
}

}  // namespace CombatConstructionSystem

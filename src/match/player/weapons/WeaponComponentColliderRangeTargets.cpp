/*
 * Tracks targets by trigger events rather than by a query: entering and leaving colliders raise
 * and lower a count per damageable in inside_. GetTargets first prunes that list against the
 * target registry, then returns what is left in order of entry.
 */
#include "match/player/weapons/WeaponComponentColliderRangeTargets.h"

#include <algorithm>

#include "matchbase/IDamageable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Match {

void WeaponComponentColliderRangeTargets::Register(Engine::ComponentRegistry& registry) {
    registry.Register<WeaponComponentColliderRangeTargets>("WeaponComponentColliderRangeTargets");
}

void WeaponComponentColliderRangeTargets::OnTriggerEnter(Engine::Collider* other) {
    InGameTargets* registry = InGameTargets::Instance();
    IDamageable* d = registry ? registry->GetDamageableByCollider(other) : nullptr;
    if (!d) return;
    // With two colliders, the first entry adds the damageable with count 1 and the second raises
    // it to 2. The first exit brings it to 1, so it stays listed; the next removes it.
    for (auto& e : inside_) {
        if (e.target.Get() == d) {
            ++e.colliders;
            return;
        }
    }
    // No live entry matched above, so one with the same identity is stale and its old count must
    // not carry over.
    std::erase_if(inside_, [d](const Inside& e) { return e.target.Identity() == d; });  // a dead one's leftover
    inside_.push_back({d, 1});
}

std::vector<CombatConstructionSystem::IDamageable*> WeaponComponentColliderRangeTargets::GetTargets() {
    InGameTargets* registry = InGameTargets::Instance();
    const auto registered = [registry](IDamageable* d) {
        if (!registry || !d) return false;
        for (const auto& [key, entry] : registry->DamageablesByCollider())
            if (entry.object && entry.damageable.Get() == d) return true;
        return false;
    };
    // Pruning on read covers targets that vanish without an exit event. A null target never
    // passes, so the pointers returned below are not null; with no registry the whole list is
    // dropped.
    std::erase_if(inside_, [&](const Inside& e) { return !registered(e.target.Get()); });
    std::vector<IDamageable*> out;
    for (const auto& e : inside_) out.push_back(e.target.Get());
    return out;
}

void WeaponComponentColliderRangeTargets::OnTriggerExit(Engine::Collider* other) {
    InGameTargets* registry = InGameTargets::Instance();
    IDamageable* d = registry ? registry->GetDamageableByCollider(other) : nullptr;
    if (!d) return;
    auto it = std::find_if(inside_.begin(), inside_.end(), [d](const Inside& e) { return e.target.Get() == d; });
    // An exit without a matching entry is ignored, so the count cannot go below zero.
    if (it == inside_.end() || it->colliders <= 0) return;
    if (--it->colliders == 0) inside_.erase(it);
}

}  // namespace Quillory::Match

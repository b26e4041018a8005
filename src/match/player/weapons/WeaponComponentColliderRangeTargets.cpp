#include "match/player/weapons/WeaponComponentColliderRangeTargets.h"

#include <algorithm>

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
    if (counts_[d]++ == 0) targets_.push_back(d);
}

std::vector<CombatConstructionSystem::IDamageable*> WeaponComponentColliderRangeTargets::GetTargets() {
    InGameTargets* registry = InGameTargets::Instance();
    const auto registered = [registry](IDamageable* d) {
        if (!registry) return false;
        for (const auto& [key, entry] : registry->DamageablesByCollider())
            if (entry.object && entry.damageable == d) return true;
        return false;
    };
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (registered(*it)) {
            ++it;
            continue;
        }
        counts_.erase(*it);
        it = targets_.erase(it);
    }
    return targets_;
}

void WeaponComponentColliderRangeTargets::OnTriggerExit(Engine::Collider* other) {
    InGameTargets* registry = InGameTargets::Instance();
    IDamageable* d = registry ? registry->GetDamageableByCollider(other) : nullptr;
    auto it = d ? counts_.find(d) : counts_.end();
    if (it == counts_.end() || it->second <= 0) return;
    if (--it->second == 0) {
        counts_.erase(it);
        targets_.erase(std::remove(targets_.begin(), targets_.end(), d), targets_.end());
    }
}

}  // namespace Quillory::Match

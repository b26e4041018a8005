#include "match/player/weapons/WeaponComponentColliderRangeTargets.h"

#include <algorithm>

#include "match/player/targets/InGameTargets.h"

namespace Quillory::Match {

void WeaponComponentColliderRangeTargets::OnTriggerEnter(Engine::Collider* other) {
    InGameTargets* registry = InGameTargets::Instance();
    IDamageable* d = registry ? registry->GetDamageableByCollider(other) : nullptr;
    if (!d) return;
    if (counts_[d]++ == 0) targets_.push_back(d);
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

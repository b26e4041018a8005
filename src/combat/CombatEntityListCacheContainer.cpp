/*
 * Keeps entities in the order they were appended and purges those that vanished or deactivated
 * before each hand-out or count. Hand-out and count therefore both change the list.
 */
#include "combat/CombatEntityListCacheContainer.h"

#include <algorithm>

#include "combat/CombatEntity.h"
#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatEntityListCacheContainer::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityListCacheContainer>(registry, "CombatEntityListCacheContainer")
        .Component()
        .Value("removeElementAfterGet", &CombatEntityListCacheContainer::removeElementAfterGet);
}

void CombatEntityListCacheContainer::DropInactive() {
    cached.erase(std::remove_if(cached.begin(), cached.end(),
                                [](const auto& r) { return !r.Get() || !r.Get()->IsActivated(); }),
                 cached.end());
}

CombatEntity* CombatEntityListCacheContainer::GetEntity() {
    DropInactive();
    if (cached.empty()) return nullptr;
    CombatEntity* first = cached.front().Get();
    // With A and B cached, the flag set gives A, then B, then null; with it unset, A comes back
    // until it deactivates.
    if (removeElementAfterGet) cached.erase(cached.begin());
    return first;
}

void CombatEntityListCacheContainer::Append(CombatEntity* entity) { cached.emplace_back(entity); }

size_t CombatEntityListCacheContainer::Count() {
    DropInactive();
    return cached.size();
}

bool CombatEntityListCacheContainer::GetCombatParameterValue(const std::string& name, float& value) {
    if (name == "Count") {
        value = static_cast<float>(Count());
        return true;
    }
    // An unknown name also writes 0, so only the return value tells it apart from an empty list.
    value = 0;
    return false;
}

}  // namespace CombatConstructionSystem

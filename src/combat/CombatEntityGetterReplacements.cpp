#include "combat/CombatEntityGetterReplacements.h"

#include "combat/CombatEntityGetter.h"
#include "combat/CombatFeatureLog.h"

namespace CombatConstructionSystem {

void CombatEntityGetterReplacements::Set(const std::string& combatId, CombatEntityGetter* getter) {
    // Setting the same id again overwrites the earlier getter.
    getters[combatId] = getter;
}

void CombatEntityGetterReplacements::Remove(const std::string& combatId) {
    if (getters.erase(combatId) == 0) {
        CombatFeatureLog::Logger().LogError("Can't unregister unregisterred entity getter replacement: " + combatId);
    }
}

CombatEntityGetter* CombatEntityGetterReplacements::Get(const std::string& combatId) const {
    auto it = getters.find(combatId);
    return it == getters.end() ? nullptr : it->second.Get();
}

}  // namespace CombatConstructionSystem

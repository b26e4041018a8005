#pragma once
#include <string>
#include <unordered_map>

#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {

class CombatEntityGetter;

// Entity getters substituted at run time, by the combat id of the getter they stand in for.
class CombatEntityGetterReplacements {
public:
    void Set(const std::string& combatId, CombatEntityGetter* getter);
    void Remove(const std::string& combatId);
    CombatEntityGetter* Get(const std::string& combatId) const;
    bool Empty() const { return getters.empty(); }

private:
    std::unordered_map<std::string, Engine::Ref<CombatEntityGetter>> getters;
};

}  // namespace CombatConstructionSystem

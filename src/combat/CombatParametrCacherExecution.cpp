/*
 * Answers name lookups with the value cached at the last run, so later changes of the parameter
 * stay unseen until it runs again.
 */
#include "combat/CombatParametrCacherExecution.h"

#include <algorithm>
#include <cctype>

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatParametrCacherExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatParametrCacherExecution>(registry, "CombatParametrCacherExecution")
        .Execution()
        .Param("parameter", &CombatParametrCacherExecution::parameter)
        .Clamper("_clamper", &CombatParametrCacherExecution::_clamper);
}

void CombatParametrCacherExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatExecution::Bind(unit, entity);
    parameter.Initialize(this);
}

// Ignores case, so "Speed" finds "speed"; any other name yields false with value set to 1.
bool CombatParametrCacherExecution::GetCombatParameterValue(const std::string& name, float& value) {
    const std::string& own = parameter.Name();
    // The size test must come first, as std::equal reads as many characters of own as name has.
    bool same = name.size() == own.size() && std::equal(name.begin(), name.end(), own.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                });
    value = same ? cached : 1;
    return same;
}

}  // namespace CombatConstructionSystem

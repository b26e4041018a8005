/*
 * Reads an ability's tunable number from JSON and resolves it through the lookup function kept in
 * the current world's statics.
 */
#include "abilities/AbilityParameter.h"

#include "platform/engine/World.h"

namespace Quillory::Abilities {

AbilityParameter::Statics& AbilityParameter::S() {
    return Engine::World::Current().Statics<AbilityParameter>();
}

bool AbilityParameter::Lookup(const std::string& abilityName, int32_t index, float& value) {
    const auto& lookup = S().lookup;
    return lookup && lookup(abilityName, index, value);
}

// With index 2 and default 1.5 the table's value wins, and 1.5 is returned if the lookup fails. A
// negative index skips the table.
float AbilityParameter::GetValue(const std::string& abilityName) const {
    float v = 0;
    if (parameterIndex >= 0 && Lookup(abilityName, parameterIndex, v)) return v;
    return defaultValue;
}

void from_json(const Engine::Json& j, AbilityParameter& p) {
    if (j.is_number()) {
        p.parameterIndex = -1;
        p.defaultValue = j.get<float>();
        return;
    }
    p.parameterIndex = j.value("parameterIndex", -1);
    p.defaultValue = j.value("defaultValue", 0.0f);
}

}  // namespace Quillory::Abilities

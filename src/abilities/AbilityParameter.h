#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Json.h"

namespace Quillory::Abilities {

// A tunable number of an ability: its index in the abilities-parameters table, and the value used
// when the table has none for the ability.
struct AbilityParameter {
    int32_t parameterIndex = -1;
    float defaultValue = 0;

    struct Statics {
        // The table's value for (ability, index); false when absent. Set by the composition root.
        std::function<bool(const std::string& ability, int32_t index, float& value)> lookup;
    };
    static Statics& S();

    // Read at every call: components read it once, when they are bound.
    float GetValue(const std::string& abilityName) const;
    // The table's value alone; false when there is none.
    static bool Lookup(const std::string& abilityName, int32_t index, float& value);
};

// {"parameterIndex": n, "defaultValue": v}, or a bare number as the default.
void from_json(const Engine::Json& j, AbilityParameter& p);

}  // namespace Quillory::Abilities

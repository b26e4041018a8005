/*
 * Gives named access to the whole-number values of each in-game ability. The public getters go
 * through Value, which finds the ability with the table's Get and then the value by name.
 */
#pragma once
#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>

#include "progress/data/ConfigTable.h"

namespace Quillory {

// Ability name -> (value name -> value): "Price", "Damage", "DamagePointsMultiplier", "RSpeed".
class InGameAbilitiesConfig : public ConfigTable<std::string, tsl::ordered_map<std::string, int32_t>> {
public:
    std::string TypeName() const override { return "InGameAbilitiesConfig"; }

    int32_t Price(const std::string& ability) const { return Value(ability, "Price"); }
    int32_t Damage(const std::string& ability) const { return Value(ability, "Damage"); }
    int32_t RSpeed(const std::string& ability) const { return Value(ability, "RSpeed"); }
    // Kept in hundredths.
    float DamagePointsMultiplier(const std::string& ability) const {
        // The table holds whole numbers only, so a stored 150 stands for a multiplier of 1.5.
        return static_cast<float>(Value(ability, "DamagePointsMultiplier")) * 0.01f;
    }

private:
    int32_t Value(const std::string& ability, const std::string& name) const {
        const auto& values = Get(ability);
        auto it = values.find(name);
        // A value name the ability lacks answers 0, which for Price reads the same as a stored
        // price of 0.
        return it == values.end() ? 0 : it->second;
    }
};

}  // namespace Quillory

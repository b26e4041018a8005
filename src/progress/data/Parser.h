#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace DataSystem::Parsing {

// Basic culture-invariant parses; each gives success and writes the value.
class Parser {
public:
    // "Any number style": white space, signs, parentheses, ",", ".", exponent, currency sign.
    static bool TryParseInt(const std::optional<std::string>& text, int32_t& value);
    static bool TryParseFloat(const std::optional<std::string>& text, float& value);
    static bool TryParseDouble(const std::optional<std::string>& text, double& value);
    // Decimal numbers are held as doubles: up to 29 significant digits and a range of ±7.9E+28.
    static bool TryParseDecimal(const std::optional<std::string>& text, double& value);
    // "true" or "false" in any letter case, surrounding white space allowed.
    static bool TryParseBool(const std::optional<std::string>& text, bool& value);
};

}  // namespace DataSystem::Parsing

#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// Culture-invariant parsing with the permissive "any number style": surrounding white space, a
// leading or trailing sign, parentheses for a negative value, the group separator ",", the decimal
// point ".", an exponent and the invariant currency sign. Integers accept a fractional part only
// when it is zero ("2.0" is 2, "2.5" fails); overflow fails.
class AnyStyleNumber {
public:
    static std::optional<int32_t> ParseInt32(std::string_view text);
    static std::optional<int64_t> ParseInt64(std::string_view text);
    // Overflow gives an infinity, as the original runtime did; "Infinity", "-Infinity" and "NaN" read.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace Engine

#pragma once
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Quillory {

// Specialised for every enumeration whose value names travel in JSON, tables or logs:
// `static constexpr std::array<std::pair<E, std::string_view>, N> values`.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::values; };

// Value names of enumerations, as the original runtime printed and parsed them.
class EnumText {
public:
    // The value's name; the decimal value for a number without a name.
    template <NamedEnum E>
    static std::string Name(E value) {
        for (const auto& [v, name] : EnumNames<E>::values) {
            if (v == value) return std::string(name);
        }
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }

    // A value name (exact letter case unless told otherwise), or a decimal text taken as the value.
    template <NamedEnum E>
    static std::optional<E> Parse(std::string_view text, bool ignoreCase = false) {
        const std::string_view t = Trim(text);
        for (const auto& [v, name] : EnumNames<E>::values) {
            if (ignoreCase ? EqualsIgnoreCase(name, t) : name == t) return v;
        }
        std::string_view digits = t;
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        std::underlying_type_t<E> number{};
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return static_cast<E>(number);
    }

private:
    static std::string_view Trim(std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || (s.front() >= '\t' && s.front() <= '\r'))) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || (s.back() >= '\t' && s.back() <= '\r'))) s.remove_suffix(1);
        return s;
    }
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
            if (lower(a[i]) != lower(b[i])) return false;
        }
        return true;
    }
};

}  // namespace Quillory

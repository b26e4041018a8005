#pragma once
#include "platform/engine/AnyStyleNumber.h"
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Number conversions and parsing with the original runtime's rules. Every conversion is
// range-checked: out of range, infinite or NaN gives nullopt, never undefined behaviour.
namespace Engine {

namespace detail {
inline bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class I>
bool InIntegerRange(double r) {
    // Both bounds are powers of two (or zero), so they are exact doubles.
    constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
    constexpr double hiExclusive = static_cast<double>(std::numeric_limits<I>::max() / 2 + 1) * 2.0;
    return r >= lo && r < hiExclusive;
}

// Accumulates a decimal mantissa and exponent into an integer; false on overflow or a
// non-zero fraction.
template <class I>
std::optional<I> Compose(const std::string& digits, int64_t exp10, bool negative) {
    std::string d = digits;
    size_t first = d.find_first_not_of('0');
    if (first == std::string::npos) return I{0};
    d.erase(0, first);
    if (exp10 < 0) {
        // The dropped digits must all be zero: "1.0" is an integer, "1.5" is not.
        const auto drop = static_cast<size_t>(-exp10);
        if (drop >= d.size()) return std::nullopt;
        for (size_t i = d.size() - drop; i < d.size(); ++i) {
            if (d[i] != '0') return std::nullopt;
        }
        d.resize(d.size() - drop);
    } else {
        if (exp10 > 40) return std::nullopt;
        d.append(static_cast<size_t>(exp10), '0');
    }
    if (d.size() > 40) return std::nullopt;
    using U = std::make_unsigned_t<I>;
    const U max = static_cast<U>(std::numeric_limits<I>::max());
    const U limit = negative ? (std::is_signed_v<I> ? static_cast<U>(max + 1u) : U{0}) : max;
    U value = 0;
    for (char c : d) {
        const U digit = static_cast<U>(c - '0');
        // digit > limit first: limit - digit would wrap for a negative unsigned value.
        if (digit > limit || value > (limit - digit) / 10) return std::nullopt;
        value = static_cast<U>(value * 10 + digit);
    }
    if (!negative) return static_cast<I>(value);
    if constexpr (!std::is_signed_v<I>) {
        return I{0};  // the limit allowed only zero
    } else {
        if (value == 0) return I{0};
        return static_cast<I>(-static_cast<I>(value - 1) - 1);
    }
}
}  // namespace detail

// Floating value to an integer type, rounding half to even (the original's Convert.ToInt32 etc.).
template <class I>
std::optional<I> RoundToInteger(double v) {
    static_assert(std::is_integral_v<I>);
    if (!std::isfinite(v)) return std::nullopt;
    const double fl = std::floor(v);
    const double diff = v - fl;
    double r = fl;
    if (diff > 0.5) {
        r = fl + 1.0;
    } else if (diff == 0.5) {
        r = std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
    }
    if (!detail::InIntegerRange<I>(r)) return std::nullopt;
    return static_cast<I>(r);
}

// Floating value to an integer type, truncating toward zero (a plain cast), range-checked.
template <class I>
std::optional<I> TruncateToInteger(double v) {
    static_assert(std::is_integral_v<I>);
    if (!std::isfinite(v)) return std::nullopt;
    const double r = std::trunc(v);
    if (!detail::InIntegerRange<I>(r)) return std::nullopt;
    return static_cast<I>(r);
}

// Integer to another integer type; nullopt when the value does not fit.
template <class To, class From>
std::optional<To> CheckedIntegerCast(From v) {
    static_assert(std::is_integral_v<To> && std::is_integral_v<From>);
    if (!std::in_range<To>(v)) return std::nullopt;
    return static_cast<To>(v);
}

// A number to another arithmetic type only when it keeps its value: a whole number within range
// for an integer type, a finite number within range for a floating type (rounding allowed).
template <class To, class From>
std::optional<To> ExactNumberCast(From v) {
    static_assert(std::is_arithmetic_v<To> && std::is_arithmetic_v<From>);
    if constexpr (std::is_integral_v<To> && std::is_integral_v<From>) {
        return CheckedIntegerCast<To, From>(v);
    } else if constexpr (std::is_integral_v<To>) {
        const double d = static_cast<double>(v);
        if (!std::isfinite(d) || std::trunc(d) != d || !detail::InIntegerRange<To>(d)) return std::nullopt;
        return static_cast<To>(d);
    } else if constexpr (std::is_integral_v<From>) {
        return static_cast<To>(v);  // every 64-bit integer lies within float's range
    } else {
        if (!std::isfinite(v)) return std::nullopt;
        if constexpr (sizeof(To) < sizeof(From)) {
            if (v > static_cast<From>(std::numeric_limits<To>::max()) ||
                v < static_cast<From>(std::numeric_limits<To>::lowest())) {
                return std::nullopt;
            }
        }
        return static_cast<To>(v);
    }
}

// Integer parsing with every number style allowed, invariant culture (see AnyStyleNumber).
template <class I>
std::optional<I> ParseIntegerAnyStyle(std::string_view s) {
    static_assert(std::is_integral_v<I>);
    if constexpr (std::is_same_v<I, int32_t>) {
        return AnyStyleNumber::ParseInt32(s);
    } else {
        const auto wide = AnyStyleNumber::ParseInt64(s);
        if (!wide) return std::nullopt;
        return CheckedIntegerCast<I, int64_t>(*wide);
    }
}

// Integer parsing of the "Integer" style: white space around and a leading sign only.
template <class I>
std::optional<I> ParseIntegerStrict(std::string_view s) {
    static_assert(std::is_integral_v<I>);
    size_t i = 0, n = s.size();
    while (i < n && detail::IsWhite(s[i])) ++i;
    while (n > i && detail::IsWhite(s[n - 1])) --n;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == n) return std::nullopt;
    std::string digits;
    for (; i < n; ++i) {
        if (!detail::IsDigit(s[i])) return std::nullopt;
        digits += s[i];
    }
    return detail::Compose<I>(digits, 0, negative);
}

// Floating parsing of the "Float" style with thousands separators, invariant culture; accepts
// "Infinity", "-Infinity" and "NaN".
inline std::optional<double> ParseDoubleInvariant(std::string_view s) {
    size_t i = 0, n = s.size();
    while (i < n && detail::IsWhite(s[i])) ++i;
    while (n > i && detail::IsWhite(s[n - 1])) --n;
    std::string_view t = s.substr(i, n - i);
    if (t == "Infinity" || t == "+Infinity") return std::numeric_limits<double>::infinity();
    if (t == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (t == "NaN") return std::numeric_limits<double>::quiet_NaN();
    std::string clean;
    size_t k = 0;
    if (k < t.size() && (t[k] == '+' || t[k] == '-')) clean += t[k++];
    bool anyDigit = false;
    for (; k < t.size() && (detail::IsDigit(t[k]) || (t[k] == ',' && anyDigit)); ++k) {
        if (t[k] != ',') {
            clean += t[k];
            anyDigit = true;
        }
    }
    if (k < t.size() && t[k] == '.') {
        clean += t[k++];
        for (; k < t.size() && detail::IsDigit(t[k]); ++k) {
            clean += t[k];
            anyDigit = true;
        }
    }
    if (!anyDigit) return std::nullopt;
    if (k < t.size() && (t[k] == 'e' || t[k] == 'E')) {
        clean += 'e';
        ++k;
        if (k < t.size() && (t[k] == '+' || t[k] == '-')) clean += t[k++];
        if (k >= t.size() || !detail::IsDigit(t[k])) return std::nullopt;
        for (; k < t.size() && detail::IsDigit(t[k]); ++k) clean += t[k];
    }
    if (k != t.size()) return std::nullopt;
    // strtod follows the C locale; the project never changes it, so "." is the separator.
    return std::strtod(clean.c_str(), nullptr);
}

// Dotted version text ("1.2", "1.2.0.7") as its two to four non-negative components.
inline std::optional<std::vector<int32_t>> ParseDottedVersion(std::string_view s) {
    std::vector<int32_t> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = s.find('.', start);
        const std::string_view piece = s.substr(start, dot == std::string_view::npos ? s.npos : dot - start);
        auto v = ParseIntegerStrict<int32_t>(piece);
        if (!v || *v < 0) return std::nullopt;
        parts.push_back(*v);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

// Version ordering: component by component, a missing component sorting below any present one,
// so "1.2" < "1.2.0" < "1.2.1". Returns -1, 0 or 1.
inline int CompareDottedVersions(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    for (size_t i = 0; i < 4; ++i) {
        const int64_t x = i < a.size() ? a[i] : -1;
        const int64_t y = i < b.size() ? b[i] : -1;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace Engine

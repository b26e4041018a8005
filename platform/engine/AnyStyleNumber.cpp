/*
 * Parses number text in two stages. Scan reads signs, parentheses, currency and exponent and
 * reduces the text to a sign, significant digits and a decimal scale; ToInteger or ToFloating then
 * builds the value from that form. The exponent is folded into the scale, so "1.5e3" also reads as
 * the integer 1500. Text that does not fit gives nullopt.
 */
#include "platform/engine/AnyStyleNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Engine {

namespace {

constexpr std::string_view kCurrency = "\xC2\xA4";  // the invariant currency sign

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number as significant digits (no leading zeros) and the position of the decimal point
// relative to the first of them.
struct Number {
    bool negative = false;
    std::string digits;
    // The value is 0.digits times ten to the power of scale: "12.5" has digits 125 and scale 2,
    // "0.05" has digits 5 and scale -1.
    int64_t scale = 0;
};

std::optional<Number> Scan(std::string_view s) {
    size_t i = 0;
    const size_t n = s.size();
    bool sign = false, parens = false, currency = false;
    Number num;
    // The sign is two bytes long, so it is matched as a substring. It may appear once, before or
    // after the digits.
    auto matchCurrency = [&]() {
        if (!currency && s.substr(i, kCurrency.size()) == kCurrency) {
            currency = true;
            i += kCurrency.size();
            return true;
        }
        return false;
    };
    // Leading part: white space only before a sign; one sign or one opening parenthesis.
    while (i < n) {
        const char c = s[i];
        if (IsWhite(c) && !sign) {
            ++i;
        } else if (!sign && (c == '+' || c == '-')) {
            sign = true;
            num.negative = c == '-';
            ++i;
        } else if (!sign && c == '(') {
            sign = parens = true;
            num.negative = true;
            ++i;
        } else if (!matchCurrency()) {
            break;
        }
    }
    bool anyDigit = false, point = false;
    int64_t intSignificant = 0;     // integer digits from the first significant one
    int64_t fractionLeadZeros = 0;  // zeros after the point before any significant digit
    while (i < n) {
        const char c = s[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (num.digits.empty() && c == '0') {
                if (point) ++fractionLeadZeros;
            } else {
                num.digits.push_back(c);
                if (!point) ++intSignificant;
            }
            ++i;
        } else if (c == ',' && anyDigit && !point) {
            // Separators are skipped without checking group sizes: "1,2,3" reads as 123.
            ++i;
        } else if (c == '.' && !point) {
            point = true;
            ++i;
        } else {
            break;
        }
    }
    if (!anyDigit) return std::nullopt;
    num.scale = intSignificant > 0 ? intSignificant : -fractionLeadZeros;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        // Looks ahead with j, so an 'e' without digits after it is not consumed and the trailing
        // loop then rejects it.
        size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j < n && IsDigit(s[j])) {
            int64_t e = 0;
            while (j < n && IsDigit(s[j])) {
                // Stops growing once it reaches 1,000,000, so a long exponent cannot overflow; the
                // remaining digits are still consumed.
                if (e < 1000000) e = e * 10 + (s[j] - '0');
                ++j;
            }
            num.scale += expNegative ? -e : e;
            i = j;
        }
    }
    // Trailing part: white space, a sign when none came first, the closing parenthesis, currency.
    while (i < n) {
        const char c = s[i];
        if (IsWhite(c)) {
            ++i;
        } else if (!sign && (c == '+' || c == '-')) {
            sign = true;
            num.negative = c == '-';
            ++i;
        } else if (parens && c == ')') {
            parens = false;
            ++i;
        } else if (!matchCurrency()) {
            return std::nullopt;
        }
    }
    if (parens) return std::nullopt;
    while (!num.digits.empty() && num.digits.back() == '0') num.digits.pop_back();
    if (num.digits.empty()) num.scale = 0;
    return num;
}

// Relies on Scan having dropped trailing zeros: "2.0" arrives as digit 2 with scale 1 and passes,
// while "2.5" has two digits for scale 1 and fails.
template <class I>
std::optional<I> ToInteger(const Number& num) {
    if (num.digits.empty()) return I{0};
    // Any significant digit after the point makes it no integer.
    if (num.scale < static_cast<int64_t>(num.digits.size())) return std::nullopt;
    // Allows ten digits for int32_t and nineteen for int64_t, which also keeps a huge exponent
    // from driving the loop below.
    if (num.scale > std::numeric_limits<I>::digits10 + 1) return std::nullopt;
    uint64_t value = 0;
    // The negative range reaches one further: 2147483648 against 2147483647 for int32_t.
    const uint64_t limit = num.negative ? uint64_t(std::numeric_limits<I>::max()) + 1
                                        : uint64_t(std::numeric_limits<I>::max());
    for (int64_t k = 0; k < num.scale; ++k) {
        const int d = k < static_cast<int64_t>(num.digits.size()) ? num.digits[k] - '0' : 0;
        // Tested before multiplying, so value never passes the limit. For 2147483648 as a positive
        // int32_t, the last digit compares 214748364 with (2147483647 - 8) / 10 = 214748363 and
        // fails.
        if (value > (limit - d) / 10) return std::nullopt;
        value = value * 10 + d;
    }
    // The minimum is returned directly because its magnitude does not fit in I.
    if (num.negative) return value == limit ? std::numeric_limits<I>::min() : -static_cast<I>(value);
    return static_cast<I>(value);
}

// These names are case-sensitive and are tried before Scan, which would reject them for having no
// digits.
std::optional<double> Special(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    if (s == "Infinity" || s == "+Infinity") return std::numeric_limits<double>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

template <class F>
std::optional<F> ToFloating(std::string_view text) {
    if (auto special = Special(text)) return static_cast<F>(*special);
    auto num = Scan(text);
    if (!num) return std::nullopt;
    // Keeps the sign of zero, so "-0" gives negative zero.
    if (num->digits.empty()) return num->negative ? -F(0) : F(0);
    // Rebuilt in a plain form that from_chars accepts: "1,234.5" becomes "0.12345e4". The sign is
    // applied at the end.
    const std::string canonical = "0." + num->digits + "e" + std::to_string(num->scale);
    F value{};
    auto [end, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    // The error does not tell too large from too small, so the scale decides: "1e400" has scale
    // 401 and gives infinity, "1e-400" has scale -399 and gives 0.
    if (ec == std::errc::result_out_of_range) {
        value = num->scale > 0 ? std::numeric_limits<F>::infinity() : F(0);
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    return num->negative ? -value : value;
}

}  // namespace

std::optional<int32_t> AnyStyleNumber::ParseInt32(std::string_view text) {
    auto num = Scan(text);
    return num ? ToInteger<int32_t>(*num) : std::nullopt;
}

std::optional<int64_t> AnyStyleNumber::ParseInt64(std::string_view text) {
    auto num = Scan(text);
    return num ? ToInteger<int64_t>(*num) : std::nullopt;
}

std::optional<double> AnyStyleNumber::ParseDouble(std::string_view text) { return ToFloating<double>(text); }

// Converts the text directly to float, not through double, so it is rounded only once.
std::optional<float> AnyStyleNumber::ParseFloat(std::string_view text) { return ToFloating<float>(text); }

}  // namespace Engine

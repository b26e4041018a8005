/*
 * Turns numbers and composite format strings into culture-independent text. Format splits its
 * string into literals and items, and each item's argument goes through FormatArg::ToString to the
 * formatter for its stored type. Those formatters choose between a standard format, one letter
 * with an optional precision, and a custom pattern. Floating-point output rests on Digits, which
 * reduces a value to rounded decimal digits and an exponent; General and Fixed then place the
 * point by string work. Malformed formats throw FormatError.
 */
#include "platform/engine/Text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace Engine {

namespace {

// Significant digits of |d| rounded to `sig` digits, and the decimal exponent of the first digit.
void Digits(double d, int sig, std::string& digits, int& exp10) {
    char buf[64];
    // The exponent is read from the already rounded text, so a carry is included: 9.9999999 at 7
    // digits prints as 1.000000e+01 and gives digits "1" with exponent 1. The sign is dropped
    // here, and callers add it back.
    std::snprintf(buf, sizeof buf, "%.*e", sig - 1, std::fabs(d));
    digits.clear();
    const char* p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits += *p;
    }
    exp10 = *p == 'e' ? std::atoi(p + 1) : 0;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string SpecialText(double d) {
    if (std::isnan(d)) return "NaN";
    return d > 0 ? "Infinity" : "-Infinity";
}

// General format with `sig` significant digits: fixed unless the exponent is < -5 or >= sig.
std::string General(double d, int sig, bool upper = true) {
    if (!std::isfinite(d)) return SpecialText(d);
    // Zero is handled apart from the digit logic, and negative zero keeps its sign.
    if (d == 0) return std::signbit(d) ? "-0" : "0";
    std::string digits;
    int e;
    Digits(d, sig, digits, e);
    std::string out = std::signbit(d) ? "-" : "";
    // The smallest exponent kept in fixed form is -4: 0.0001 stays as it is, while 0.00001 becomes
    // 1E-05. At the other end, a value with more integer digits than sig switches to exponent
    // form.
    if (e < -4 || e >= sig) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        char eb[16];
        std::snprintf(eb, sizeof eb, "%c%c%02d", upper ? 'E' : 'e', e < 0 ? '-' : '+', std::abs(e));
        return out + eb;
    }
    // For 0.0012 the digits are "12" and e is -3, so two zeros go between the point and the
    // digits.
    if (e < 0) {
        out += "0." + std::string(static_cast<size_t>(-e - 1), '0') + digits;
    } else if (static_cast<int>(digits.size()) <= e + 1) {
        // Digits strips trailing zeros, so they are put back here: 1200000 arrives as "12" with e
        // = 6 and gets five zeros.
        out += digits + std::string(static_cast<size_t>(e + 1 - static_cast<int>(digits.size())), '0');
    } else {
        out += digits.substr(0, static_cast<size_t>(e + 1)) + "." + digits.substr(static_cast<size_t>(e + 1));
    }
    return out;
}

// Fixed notation with `decimals` places, rounding half away from zero on the value's
// 15 (or 7) significant digits, as the original runtime did.
std::string Fixed(double d, int sig, int decimals, bool groups) {
    if (!std::isfinite(d)) return SpecialText(d);
    std::string digits;
    int e = 0;
    if (d != 0) Digits(d, sig, digits, e);
    // integer part and fraction as one digit string with a decimal point position
    std::string intPart, frac;
    if (d == 0 || digits.empty()) {
        intPart = "0";
    } else if (e < 0) {
        intPart = "0";
        // These zeros hold the places between the point and the first digit: 0.05 has e = -2,
        // which gives the fraction "05".
        frac = std::string(static_cast<size_t>(-e - 1), '0') + digits;
    } else {
        if (static_cast<int>(digits.size()) <= e + 1) {
            intPart = digits + std::string(static_cast<size_t>(e + 1 - static_cast<int>(digits.size())), '0');
        } else {
            intPart = digits.substr(0, static_cast<size_t>(e + 1));
            frac = digits.substr(static_cast<size_t>(e + 1));
        }
    }
    if (static_cast<int>(frac.size()) > decimals) {
        // Rounding looks at the decimal digits, not the binary value. 2.675 is stored slightly
        // below that number, but its 15 digits read 2675, so two decimals give 2.68.
        const bool up = frac[static_cast<size_t>(decimals)] >= '5';
        frac.resize(static_cast<size_t>(decimals));
        if (up) {
            // Joining both parts lets a carry cross the point. 9.99 to one decimal starts as "99",
            // turns into "00" and gains a leading 1; splitting "100" by the fraction's length
            // gives "10" and "0".
            std::string all = intPart + frac;
            int i = static_cast<int>(all.size()) - 1;
            while (i >= 0) {
                if (all[static_cast<size_t>(i)] == '9') {
                    all[static_cast<size_t>(i)] = '0';
                    --i;
                } else {
                    ++all[static_cast<size_t>(i)];
                    break;
                }
            }
            if (i < 0) all = "1" + all;
            intPart = all.substr(0, all.size() - frac.size());
            frac = all.substr(all.size() - frac.size());
        }
    } else {
        frac += std::string(static_cast<size_t>(decimals - static_cast<int>(frac.size())), '0');
    }
    if (groups) {
        std::string g;
        int n = 0;
        for (int i = static_cast<int>(intPart.size()) - 1; i >= 0; --i) {
            g.insert(g.begin(), intPart[static_cast<size_t>(i)]);
            // The i > 0 test keeps a comma from leading the number: 123456 becomes 123,456, not
            // ,123,456.
            if (++n % 3 == 0 && i > 0) g.insert(g.begin(), ',');
        }
        intPart = g;
    }
    // A negative value that rounds to nothing loses its sign, so -0.001 with two decimals gives
    // 0.00.
    bool zero = true;
    for (char c : intPart + frac) {
        if (c != '0' && c != ',') zero = false;
    }
    std::string out = (std::signbit(d) && !zero) ? "-" : "";
    out += intPart;
    if (decimals > 0) out += "." + frac;
    return out;
}

// Reads the number after the format letter: "F1" gives 1, and a lone "F" gives def. Values above
// 99 throw, which also stops v from overflowing on long input.
int Precision(std::string_view f, int def) {
    if (f.size() <= 1) return def;
    int v = 0;
    for (size_t i = 1; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') throw FormatError();
        v = v * 10 + (f[i] - '0');
        if (v > 99) throw FormatError();
    }
    return v;
}

// A letter followed only by digits is standard, such as "D2"; anything else, such as "0.00" or
// "#", is treated as a custom pattern.
bool IsStandard(std::string_view f) {
    if (f.empty()) return false;
    char c = f[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    for (size_t i = 1; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') return false;
    }
    return true;
}

// Custom patterns made of '0', '#', one '.', ',' grouping and literal text.
std::string Custom(double d, int sig, std::string_view f) {
    // Splits at the first point. With no point, dot is npos, so the integer pattern takes the
    // whole text and the fraction pattern stays empty.
    size_t dot = f.find('.');
    std::string_view ip = f.substr(0, dot);
    std::string_view fp = dot == std::string_view::npos ? std::string_view() : f.substr(dot + 1);
    int minInt = 0, maxFrac = 0, minFrac = 0;
    bool groups = false;
    std::string prefix, suffix;
    bool seenDigit = false;
    for (char c : ip) {
        if (c == '0') {
            ++minInt;
            seenDigit = true;
        } else if (c == '#') {
            seenDigit = true;
        } else if (c == ',') {
            groups = true;
        } else {
            (seenDigit ? suffix : prefix) += c;
        }
    }
    for (char c : fp) {
        if (c == '0') {
            ++maxFrac;
            // A '0' makes every place up to it mandatory, including earlier '#' places: "#0" after
            // the point requires two decimals.
            minFrac = maxFrac;
        } else if (c == '#') {
            ++maxFrac;
        } else {
            suffix += c;
        }
    }
    // Formats with the most decimals allowed, then trims zeros down to the required count. With
    // "#,##0.0#", 1234.5 first becomes 1,234.50 and then 1,234.5.
    std::string s = Fixed(d, sig, maxFrac, groups);
    bool neg = !s.empty() && s[0] == '-';
    if (neg) s.erase(0, 1);
    std::string intPart = s.substr(0, s.find('.'));
    std::string frac = s.find('.') == std::string::npos ? "" : s.substr(s.find('.') + 1);
    while (static_cast<int>(frac.size()) > minFrac && !frac.empty() && frac.back() == '0') frac.pop_back();
    // Without a '0' in the integer pattern a zero integer part vanishes: "#.##" shows 0.5 as .5,
    // and "#" shows 0 as empty text.
    if (intPart == "0" && minInt == 0) intPart.clear();
    while (static_cast<int>(intPart.size()) < minInt) intPart.insert(intPart.begin(), '0');
    // The sign was taken off above so that it can stand before the literal prefix.
    std::string out = neg ? "-" : "";
    out += prefix + intPart;
    if (!frac.empty()) out += "." + frac;
    return out + suffix;
}

// The width is a minimum: 255 with width 4 gives 00FF, and longer values are not cut.
std::string Hex(uint64_t u, bool upper, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, upper ? "%llX" : "%llx", static_cast<unsigned long long>(u));
    std::string s = buf;
    while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
    return s;
}

}  // namespace

std::string ToInvariant(double d) { return General(d, 15); }
std::string ToInvariant(float f) { return General(static_cast<double>(f), 7); }
std::string ToInvariant(bool b) { return b ? "True" : "False"; }

std::string FormatNumber(double d, bool isFloat, std::string_view f) {
    // The digit budget follows the source type, so a float widened to double does not show digits
    // it never held.
    const int sig = isFloat ? 7 : 15;
    if (f.empty()) return General(d, sig);
    if (!IsStandard(f)) return Custom(d, sig, f);
    switch (f[0]) {
        case 'F':
        case 'f':
            return Fixed(d, sig, Precision(f, 2), false);
        case 'N':
        case 'n':
            return Fixed(d, sig, Precision(f, 2), true);
        case 'G':
        case 'g': {
            int p = Precision(f, 0);
            // "G" and "G0" both mean the type's own digit count; larger requests stop at 17.
            return General(d, p == 0 ? sig : std::min(p, 17), f[0] == 'G');
        }
        case 'R':
        case 'r':
            // Nine digits for a float and 17 for a double are enough to read back the same value.
            return General(d, isFloat ? 9 : 17);
        case 'P':
        case 'p':
            // The scaling comes before the rounding: 0.256 with "P1" becomes 25.6 and prints as
            // "25.6 %".
            return Fixed(d * 100, sig, Precision(f, 2), true) + " %";
        case 'D':
        case 'd':
        case 'X':
        case 'x':
            // D and X apply to integers only; FormatInteger and FormatUnsigned handle them before
            // they delegate here.
            throw FormatError();
        default:
            throw FormatError();
    }
}

std::string FormatInteger(int64_t i, std::string_view f) {
    if (f.empty()) return std::to_string(i);
    if (!IsStandard(f)) return Custom(static_cast<double>(i), 19, f);
    switch (f[0]) {
        case 'D':
        case 'd': {
            // Negating the smallest int64_t would overflow, so one is added before the negation
            // and added back in unsigned arithmetic. For -5 this is 4 + 1 = 5.
            std::string s = std::to_string(i < 0 ? -(i + 1) + 1ULL : static_cast<uint64_t>(i));
            int w = Precision(f, 0);
            while (static_cast<int>(s.size()) < w) s.insert(s.begin(), '0');
            // The sign is added after the padding and does not count towards the width: -5 with
            // "D3" gives -005.
            return (i < 0 ? "-" : "") + s;
        }
        case 'X':
        case 'x':
            return Hex(static_cast<uint64_t>(i), f[0] == 'X', Precision(f, 0));
        default:
            return FormatNumber(static_cast<double>(i), false, f);
    }
}

std::string FormatUnsigned(uint64_t u, std::string_view f) {
    if (f.empty()) return std::to_string(u);
    // X and D are settled here on the full 64 bits, because FormatNumber rejects both letters.
    if (IsStandard(f) && (f[0] == 'X' || f[0] == 'x')) return Hex(u, f[0] == 'X', Precision(f, 0));
    if (IsStandard(f) && (f[0] == 'D' || f[0] == 'd')) {
        std::string s = std::to_string(u);
        int w = Precision(f, 0);
        while (static_cast<int>(s.size()) < w) s.insert(s.begin(), '0');
        return s;
    }
    return FormatNumber(static_cast<double>(u), false, f);
}

std::string FormatArg::ToString() const { return ToString({}); }

std::string FormatArg::ToString(std::string_view f) const {
    // Null, bool and string arguments ignore the format text, so even a malformed one passes
    // unnoticed for them; the numeric types parse it.
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "";
            } else if constexpr (std::is_same_v<T, bool>) {
                return ToInvariant(v);
            } else if constexpr (std::is_same_v<T, int64_t>) {
                return FormatInteger(v, f);
            } else if constexpr (std::is_same_v<T, uint64_t>) {
                return FormatUnsigned(v, f);
            } else if constexpr (std::is_same_v<T, double>) {
                return FormatNumber(v, false, f);
            } else if constexpr (std::is_same_v<T, float>) {
                return FormatNumber(static_cast<double>(v), true, f);
            } else {
                return v;
            }
        },
        v_);
}

std::string Format(std::string_view fmt, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    size_t i = 0;
    while (i < fmt.size()) {
        char c = fmt[i];
        // Outside an item a closing brace is legal only when doubled, so a single one throws.
        if (c == '}') {
            if (i + 1 < fmt.size() && fmt[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatError();
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // An item ends at the first closing brace, so its format text cannot contain one.
        size_t close = fmt.find('}', i);
        if (close == std::string_view::npos) throw FormatError();
        std::string_view item = fmt.substr(i + 1, close - i - 1);
        // The colon is split off before the comma is sought, so the comma in "{0:#,##0}" belongs
        // to the pattern and is not read as an alignment.
        size_t colon = item.find(':');
        std::string_view head = item.substr(0, colon);
        std::string_view spec = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        size_t comma = head.find(',');
        std::string_view idxText = head.substr(0, comma);
        while (!idxText.empty() && idxText.back() == ' ') idxText.remove_suffix(1);
        if (idxText.empty()) throw FormatError();
        size_t index = 0;
        for (char d : idxText) {
            if (d < '0' || d > '9') throw FormatError();
            index = index * 10 + static_cast<size_t>(d - '0');
        }
        if (index >= args.size()) throw FormatError();
        int align = 0;
        if (comma != std::string_view::npos) {
            std::string a(head.substr(comma + 1));
            char* end = nullptr;
            long v = std::strtol(a.c_str(), &end, 10);
            if (end == a.c_str()) throw FormatError();
            align = static_cast<int>(v);
        }
        std::string text = args[index].ToString(spec);
        const size_t width = static_cast<size_t>(std::abs(align));
        if (text.size() < width) {
            // Alignment is a minimum width: positive pads on the left, negative on the right.
            // "{0,-5:F1}" with 2.5 gives "2.5" and two spaces, while longer text is kept whole.
            if (align > 0) {
                text.insert(0, width - text.size(), ' ');
            } else {
                text.append(width - text.size(), ' ');
            }
        }
        out += text;
        i = close + 1;
    }
    return out;
}

}  // namespace Engine

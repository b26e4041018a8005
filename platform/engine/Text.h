#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

// One argument of a composite format, as the original runtime's text forms see it.
class FormatArg {
public:
    using Value = std::variant<std::monostate, bool, int64_t, uint64_t, double, float, std::string>;
    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool b) : v_(b) {}
    FormatArg(char c) : v_(std::string(1, c)) {}
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && std::is_signed_v<T>)
    FormatArg(T i) : v_(static_cast<int64_t>(i)) {}
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && std::is_unsigned_v<T>)
    FormatArg(T i) : v_(static_cast<uint64_t>(i)) {}
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T e) : v_(static_cast<int64_t>(e)) {}
    FormatArg(double d) : v_(d) {}
    FormatArg(float f) : v_(f) {}
    FormatArg(const char* s) : v_(s ? Value(std::string(s)) : Value()) {}
    FormatArg(std::string s) : v_(std::move(s)) {}
    FormatArg(std::string_view s) : v_(std::string(s)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    const Value& value() const { return v_; }
    // The default text form ("" for null).
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

private:
    Value v_;
};

// Invariant-culture text of numbers: doubles with up to 15 significant digits, floats with up to 7,
// exponent form as "1E-05"; booleans as "True"/"False".
std::string ToInvariant(double d);
std::string ToInvariant(float f);
std::string ToInvariant(bool b);
// A number through a standard or custom numeric format ("D2", "F1", "N0", "X", "0.00", "#").
std::string FormatNumber(double d, bool isFloat, std::string_view format);
std::string FormatInteger(int64_t i, std::string_view format);
std::string FormatUnsigned(uint64_t u, std::string_view format);

// Composite formatting: "{0}", "{1:D2}", "{0,-5}", "{{" and "}}". A malformed format or a missing
// argument throws FormatError, as the original did.
std::string Format(std::string_view format, const std::vector<FormatArg>& args);
// Arguments that are not already a packed argument list.
template <class... A>
concept LooseFormatArgs = (!(std::is_same_v<std::remove_cvref_t<A>, std::vector<FormatArg>> || ...));

template <class... A>
    requires LooseFormatArgs<A...>
std::string Format(std::string_view format, A&&... args) {
    const std::vector<FormatArg> list{FormatArg(std::forward<A>(args))...};
    return Format(format, list);
}

class FormatError : public std::exception {
public:
    const char* what() const noexcept override { return "Input string was not in a correct format."; }
};

}  // namespace Engine

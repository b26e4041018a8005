#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tools/IntInterval.h"
#include "core/tools/TagSet.h"
#include "core/tools/TextUtils.h"
#include "platform/engine/DateTime.h"
#include "progress/data/Consts.h"
#include "progress/data/Decimal.h"
#include "progress/data/EnumText.h"
#include "progress/data/Parser.h"

namespace DataSystem::Parsing {

// A parse that failed because the text cannot stand for the type at all (no enumeration name, a
// value row shorter than its header).
class TableParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value is always present: on failure it is the type's failure value.
template <class T>
struct ParseResult {
    T value;
    bool success;
};

// The parse rule of one value type; types without a specialisation have no rule.
template <class T>
struct ParseRule;

template <class T>
concept HasParseRule = requires(const std::optional<std::string>& text) {
    { ParseRule<T>::Parse(text) } -> std::same_as<ParseResult<T>>;
};

template <>
struct ParseRule<std::string> {
    static ParseResult<std::string> Parse(const std::optional<std::string>& text) { return {text.value_or(""), true}; }
};

template <>
struct ParseRule<int32_t> {
    static ParseResult<int32_t> Parse(const std::optional<std::string>& text) {
        int32_t v = 0;
        if (Parser::TryParseInt(text, v)) return {v, true};
        return {Consts::IntError, false};
    }
};

template <>
struct ParseRule<float> {
    static ParseResult<float> Parse(const std::optional<std::string>& text) {
        float v = 0;
        if (Parser::TryParseFloat(text, v)) return {v, true};
        return {Consts::FloatError, false};
    }
};

template <>
struct ParseRule<double> {
    static ParseResult<double> Parse(const std::optional<std::string>& text) {
        double v = 0;
        if (Parser::TryParseDouble(text, v)) return {v, true};
        return {Consts::DoubleError, false};
    }
};

template <>
struct ParseRule<bool> {
    static ParseResult<bool> Parse(const std::optional<std::string>& text) {
        bool v = false;
        if (Parser::TryParseBool(text, v)) return {v, true};
        return {true, false};
    }
};

template <>
struct ParseRule<ZAZozidur::IntInterval> {
    static ParseResult<ZAZozidur::IntInterval> Parse(const std::optional<std::string>& text) {
        return {ZAZozidur::IntInterval::Parse(text).value_or(ZAZozidur::IntInterval()), true};
    }
};

template <>
struct ParseRule<Decimal> {
    static ParseResult<Decimal> Parse(const std::optional<std::string>& text) {
        double v = 0.0;
        if (Parser::TryParseDecimal(text, v)) return {Decimal{v}, true};
        return {Decimal{-1.0}, false};
    }
};

// Tag sets: comma-separated tags; always a success (none for an empty text).
template <>
struct ParseRule<std::shared_ptr<ZAZozidur::TagSet>> {
    static ParseResult<std::shared_ptr<ZAZozidur::TagSet>> Parse(const std::optional<std::string>& text) {
        return {std::shared_ptr<ZAZozidur::TagSet>(ZAZozidur::TextUtils::ParseTagSet(text)), true};
    }
};

// Date-times in the general forms; the default date-time on failure.
template <>
struct ParseRule<Engine::DateTime> {
    static ParseResult<Engine::DateTime> Parse(const std::optional<std::string>& text) {
        if (text) {
            if (auto v = Engine::DateTime::Parse(*text)) return {*v, true};
        }
        return {Engine::DateTime(), false};
    }
};

// Enumerations: a value name in exact letter case, or a number taken as the value; any other text
// is an error.
template <Quillory::NamedEnum E>
struct ParseRule<E> {
    static ParseResult<E> Parse(const std::optional<std::string>& text) {
        if (text) {
            if (auto v = Quillory::EnumText::Parse<E>(*text)) return {*v, true};
        }
        throw TableParseError("Requested value '" + text.value_or("") + "' was not found.");
    }
};

}  // namespace DataSystem::Parsing

/*
 * Turns loosely typed tree values into integers, booleans and text. The throwing conversions
 * switch on the JSON type, and both integer widths share Convert. The Try variants take another
 * path: they render the value with Text and parse that strictly, so they can refuse a value that
 * the throwing ones accept.
 */
#include "progress/slots/base/SlotValue.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/engine/NumberConvert.h"
#include "platform/engine/Text.h"
#include "progress/slots/base/SlotHasher.h"

namespace Quillory {

namespace {

constexpr const char* kFormat = "Input string was not in a correct format.";

// The range comes from I; typeName serves only the error messages. Null and booleans never fail,
// numbers fail only when out of range, and lists and dictionaries end in the default case.
template <class I>
I Convert(const Engine::Json& value, const char* typeName) {
    const std::string overflow = std::string("Value was either too large or too small for an ") + typeName + ".";
    switch (value.type()) {
        case Engine::Json::value_t::null:
            return I{0};
        case Engine::Json::value_t::boolean:
            return value.get<bool>() ? I{1} : I{0};
        case Engine::Json::value_t::number_integer: {
            const auto v = Engine::CheckedIntegerCast<I>(value.get<int64_t>());
            if (!v) throw std::runtime_error(overflow);
            return *v;
        }
        case Engine::Json::value_t::number_unsigned: {
            // The JSON parser stores non-negative integers as unsigned, so a parsed 3000000000
            // arrives here and overflows as Int32 but fits Int64.
            const auto v = Engine::CheckedIntegerCast<I>(value.get<uint64_t>());
            if (!v) throw std::runtime_error(overflow);
            return *v;
        }
        case Engine::Json::value_t::number_float: {
            // With halves going to the even neighbour, 2.5 gives 2 and 3.5 gives 4.
            const auto v = Engine::RoundToInteger<I>(value.get<double>());
            if (!v) throw std::runtime_error(overflow);
            return *v;
        }
        case Engine::Json::value_t::string: {
            const auto& s = value.get_ref<const std::string&>();
            const auto v = Engine::ParseIntegerStrict<I>(s);
            // For Int32, "3000000000" fails the first parse but succeeds as 64-bit, so it is an
            // overflow. "99999999999999999999" fits neither width and is caught by the character
            // scan. "12a" and an empty text are malformed.
            if (v) return *v;
            // A well-formed number that does not fit overflows; anything else is malformed.
            if (Engine::ParseIntegerStrict<int64_t>(s) || (!s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
                    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == ' ';
                }))) {
                throw std::runtime_error(overflow);
            }
            throw std::runtime_error(kFormat);
        }
        default:
            throw std::runtime_error(std::string("Unable to cast a ") + value.type_name() + " to " + typeName + ".");
    }
}

}  // namespace

int32_t SlotValue::ToInt32(const Engine::Json& value) { return Convert<int32_t>(value, "Int32"); }

int64_t SlotValue::ToInt64(const Engine::Json& value) { return Convert<int64_t>(value, "Int64"); }

// Differs from a test of ToInt32 against zero: 0.5 is true here although it rounds to 0, and the
// text "1" throws here although it converts to 1.
bool SlotValue::ToBool(const Engine::Json& value) {
    switch (value.type()) {
        case Engine::Json::value_t::null:
            return false;
        case Engine::Json::value_t::boolean:
            return value.get<bool>();
        case Engine::Json::value_t::number_integer:
            return value.get<int64_t>() != 0;
        case Engine::Json::value_t::number_unsigned:
            return value.get<uint64_t>() != 0;
        case Engine::Json::value_t::number_float:
            return value.get<double>() != 0.0;
        case Engine::Json::value_t::string: {
            std::string s = value.get<std::string>();
            const auto first = s.find_first_not_of(" \t\r\n");
            const auto last = s.find_last_not_of(" \t\r\n");
            // Trims both ends: in " True " first is 1 and last is 4, so four characters from index
            // 1 remain. Text of white space alone becomes empty and is rejected below.
            s = first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (s == "true") return true;
            if (s == "false") return false;
            throw std::runtime_error("String was not recognized as a valid Boolean.");
        }
        default:
            throw std::runtime_error(std::string("Unable to cast a ") + value.type_name() + " to Boolean.");
    }
}

std::string SlotValue::Text(const Engine::Json& value) {
    // The canonical text has no separators, so {"a":1} would become "a1"; containers are therefore
    // written as JSON.
    if (value.is_object() || value.is_array()) return value.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
    return SlotHasher::CanonicalText(value);
}

// Null renders as empty text and 2.5 as "2.5", so both give nothing, whereas ToInt32 returns 0 and
// 2.
std::optional<int32_t> SlotValue::TryInt32(const Engine::Json& value) {
    return Engine::ParseIntegerStrict<int32_t>(Text(value));
}

std::optional<int64_t> SlotValue::TryInt64(const Engine::Json& value) {
    return Engine::ParseIntegerStrict<int64_t>(Text(value));
}

// Wrapping the key as a JSON text selects the string case of Convert, with its overflow and format
// errors.
int32_t SlotValue::KeyToInt32(const std::string& key) { return ToInt32(Engine::Json(key)); }

}  // namespace Quillory

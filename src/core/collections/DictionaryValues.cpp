#include "core/collections/DictionaryValues.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/engine/NumberConvert.h"
#include "platform/engine/Text.h"

namespace Core {

using Engine::Json;

namespace {

// ValueText prints these names in place of a collection's contents, so a report stays short
// however large the object or array is.
constexpr const char* kDictionaryName = "System.Collections.Generic.Dictionary`2[System.String,System.Object]";
constexpr const char* kListName = "System.Collections.Generic.List`1[System.Object]";

// Shared by the 32-bit and 64-bit conversions. out is written only once r holds a result, so a
// failure leaves the caller's variable untouched. Null, objects and arrays match no branch and
// fail.
template <class I>
bool ToInteger(const Json& v, I& out) {
    std::optional<I> r;
    if (v.is_number_integer()) {
        // Unsigned numbers also pass is_number_integer and come here; an empty result becomes a
        // failure below.
        r = Engine::IntegerOf<I>(v);
    } else if (v.is_number_float()) {
        r = Engine::RoundToInteger<I>(v.get<double>());
    } else if (v.is_boolean()) {
        r = v.get<bool>() ? 1 : 0;
    } else if (v.is_string()) {
        r = Engine::ParseIntegerStrict<I>(v.get_ref<const std::string&>());
    }
    if (!r) return false;
    out = *r;
    return true;
}

// Also serves the float conversion, which narrows the result afterwards.
bool ToDouble(const Json& v, double& out) {
    if (v.is_number()) {
        out = v.get<double>();
        return true;
    }
    if (v.is_boolean()) {
        out = v.get<bool>() ? 1.0 : 0.0;
        return true;
    }
    if (v.is_string()) {
        auto r = Engine::ParseDoubleInvariant(v.get_ref<const std::string&>());
        if (!r) return false;
        out = *r;
        return true;
    }
    return false;
}

}  // namespace

const char* DictionaryValues::TypeName(const JsonDictionary&) { return kDictionaryName; }
const char* DictionaryValues::TypeName(const JsonList&) { return kListName; }

std::string DictionaryValues::ValueText(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "";
        case Json::value_t::boolean: return Engine::ToInvariant(v.get<bool>());
        case Json::value_t::number_integer: return std::to_string(v.get<int64_t>());
        case Json::value_t::number_unsigned: return std::to_string(v.get<uint64_t>());
        case Json::value_t::number_float: return Engine::ToInvariant(v.get<double>());
        case Json::value_t::string: return v.get<std::string>();
        case Json::value_t::object: return kDictionaryName;
        case Json::value_t::array: return kListName;
        default: return v.dump();
    }
}

void DictionaryValues::Report(const std::string& message, Quillory::AbstractLoggger* logger) {
    if (logger) {
        logger->LogError(message);
    } else {
        Engine::Debug::LogError(message);
    }
}

bool DictionaryValues::Convert(const Json& v, int32_t& out) { return ToInteger(v, out); }
bool DictionaryValues::Convert(const Json& v, int64_t& out) { return ToInteger(v, out); }
bool DictionaryValues::Convert(const Json& v, double& out) { return ToDouble(v, out); }

// Goes through double first so that range can be judged: the text "1e39" is finite there but above
// the largest float, about 3.4e38, and fails.
bool DictionaryValues::Convert(const Json& v, float& out) {
    double d = 0;
    if (!ToDouble(v, d)) return false;
    // Text beyond the single-precision range is an overflow; numbers narrow as a cast does.
    if (v.is_string() && std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool DictionaryValues::Convert(const Json& v, bool& out) {
    if (v.is_boolean()) {
        out = v.get<bool>();
        return true;
    }
    if (v.is_number()) {
        // Any number but zero counts as true, so 0.5 gives true.
        out = v.get<double>() != 0.0;
        return true;
    }
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // NULs are trimmed along with whitespace at both ends, and case is ignored later: " TRUE "
        // gives true, while the text "1" matches neither word and fails.
        const auto notSpace = [](unsigned char c) { return !std::isspace(c) && c != '\0'; };
        s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
        // base() turns the reverse position into the one just after the last kept character, where
        // the erase must start.
        s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        if (s == "true" || s == "false") {
            out = s == "true";
            return true;
        }
    }
    return false;
}

// Can't report a mismatch: null gives empty text, and an object or array gives its type name.
bool DictionaryValues::Convert(const Json& v, std::string& out) {
    out = ValueText(v);
    return true;
}

// Null succeeds and leaves a dictionary whose IsNull is true, so callers must check for it.
bool DictionaryValues::Convert(const Json& v, JsonDictionary& out) {
    if (!v.is_null() && !v.is_object()) return false;
    out.value = v;
    return true;
}

bool DictionaryValues::Convert(const Json& v, JsonList& out) {
    if (!v.is_null() && !v.is_array()) return false;
    out.value = v;
    return true;
}

bool DictionaryValues::Cast(const Json&, int32_t&) { return false; }
bool DictionaryValues::Cast(const Json&, float&) { return false; }

bool DictionaryValues::Cast(const Json& v, int64_t& out) {
    const auto i = Engine::IntegerOf<int64_t>(v);
    if (!i) return false;
    out = *i;
    return true;
}

// An integer such as 7 is refused here, though Convert would give 7.0.
bool DictionaryValues::Cast(const Json& v, double& out) {
    if (!v.is_number_float()) return false;
    out = v.get<double>();
    return true;
}

bool DictionaryValues::Cast(const Json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool DictionaryValues::Cast(const Json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

// Null is refused, unlike in Convert, so a successful cast holds a real object.
bool DictionaryValues::Cast(const Json& v, JsonDictionary& out) {
    if (!v.is_object()) return false;
    out.value = v;
    return true;
}

bool DictionaryValues::Cast(const Json& v, JsonList& out) {
    if (!v.is_array()) return false;
    out.value = v;
    return true;
}

}  // namespace Core

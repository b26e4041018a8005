#pragma once
#include <cstdint>
#include <string>

#include "core/logging/AbstractLoggger.h"
#include "platform/engine/Json.h"

namespace Core {

// Nested-value targets of the readers: a JSON object (or null) and a JSON array (or null).
struct JsonDictionary {
    Engine::Json value;
    bool IsNull() const { return value.is_null(); }
};
struct JsonList {
    Engine::Json value;
    bool IsNull() const { return value.is_null(); }
};

// Typed readers over a parsed JSON dictionary. Integers read from JSON are 64-bit and fractions
// double, so a cast to int32_t or float never succeeds while a conversion does. No reader
// throws: failures return false (or the default) and, when asked, report one line.
// Supported targets: int32_t, int64_t, float, double, bool, std::string, JsonDictionary, JsonList.
class DictionaryValues {
public:
    template <class T>
    static bool TryGetConverted(const Engine::Json* dictionary, const std::string& key, T& value, bool log = false,
                                Quillory::AbstractLoggger* logger = nullptr) {
        return TryGet(dictionary, key, value, true, log, logger);
    }
    template <class T>
    static bool TryGetCast(const Engine::Json* dictionary, const std::string& key, T& value, bool log = false,
                           Quillory::AbstractLoggger* logger = nullptr) {
        return TryGet(dictionary, key, value, false, log, logger);
    }
    template <class T>
    static T GetOrDefault(const Engine::Json* dictionary, const std::string& key, T defaultValue, bool log = false,
                          Quillory::AbstractLoggger* logger = nullptr) {
        T value{};
        return TryGetConverted(dictionary, key, value, log, logger) ? value : defaultValue;
    }
    template <class T>
    static bool TryConvert(const Engine::Json& source, T& value, bool log = false, Quillory::AbstractLoggger* logger = nullptr) {
        value = T{};
        T converted{};
        if (Convert(source, converted)) {
            value = std::move(converted);
            return true;
        }
        if (log) Report(Engine::Format("Can't convert {0} to {1}", ValueText(source), TypeName(value)), logger);
        return false;
    }

    // The value's text as the original printed it ("7", "2.5", "True", a collection's type name).
    static std::string ValueText(const Engine::Json& value);

private:
    template <class T>
    static bool TryGet(const Engine::Json* dictionary, const std::string& key, T& value, bool convert, bool log,
                       Quillory::AbstractLoggger* logger) {
        value = T{};
        if (!dictionary || !dictionary->is_object()) return false;
        auto it = dictionary->find(key);
        if (it == dictionary->end()) {
            if (log) Report("Can't find field " + key + " in dictionary", logger);
            return false;
        }
        if (convert) return TryConvert(*it, value, log, logger);
        if (Cast(*it, value)) return true;
        if (log) Report(Engine::Format("Can't cast {0} to {1}", ValueText(*it), TypeName(value)), logger);
        return false;
    }

    static void Report(const std::string& message, Quillory::AbstractLoggger* logger);

    static bool Convert(const Engine::Json& v, int32_t& out);
    static bool Convert(const Engine::Json& v, int64_t& out);
    static bool Convert(const Engine::Json& v, float& out);
    static bool Convert(const Engine::Json& v, double& out);
    static bool Convert(const Engine::Json& v, bool& out);
    static bool Convert(const Engine::Json& v, std::string& out);
    static bool Convert(const Engine::Json& v, JsonDictionary& out);
    static bool Convert(const Engine::Json& v, JsonList& out);

    static bool Cast(const Engine::Json& v, int32_t& out);
    static bool Cast(const Engine::Json& v, int64_t& out);
    static bool Cast(const Engine::Json& v, float& out);
    static bool Cast(const Engine::Json& v, double& out);
    static bool Cast(const Engine::Json& v, bool& out);
    static bool Cast(const Engine::Json& v, std::string& out);
    static bool Cast(const Engine::Json& v, JsonDictionary& out);
    static bool Cast(const Engine::Json& v, JsonList& out);

    static const char* TypeName(const int32_t&) { return "System.Int32"; }
    static const char* TypeName(const int64_t&) { return "System.Int64"; }
    static const char* TypeName(const float&) { return "System.Single"; }
    static const char* TypeName(const double&) { return "System.Double"; }
    static const char* TypeName(const bool&) { return "System.Boolean"; }
    static const char* TypeName(const std::string&) { return "System.String"; }
    static const char* TypeName(const JsonDictionary&);
    static const char* TypeName(const JsonList&);
};

}  // namespace Core

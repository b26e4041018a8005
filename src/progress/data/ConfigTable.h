/*
 * Holds the entries in an insertion-ordered map. Get answers from the map or logs the miss and
 * passes on to Fallback, while Find reports a miss as a null pointer and logs nothing. Reading
 * JSON turns text keys back into K and replaces the map only once every entry has been read. The
 * serializer at the end gives plain integer-keyed maps the same key rules.
 */
#pragma once
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <tsl/ordered_map.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

// A keyed configuration table whose lookup never fails: a missing key is logged and answered with
// one fallback value per table. JSON form: {"parameters": {key: value, ...}}, integer keys as text.
template <class K, class V>
class ConfigTable {
public:
    using Map = tsl::ordered_map<K, V>;

    ConfigTable() = default;
    // Only the entries are copied; the new table builds its own fallback when it first needs one.
    // Declaring the copy operations also suppresses the implicit moves, so moving a table copies
    // its map.
    ConfigTable(const ConfigTable& other) : parameters(other.parameters) {}
    ConfigTable& operator=(const ConfigTable& other) {
        parameters = other.parameters;
        return *this;
    }
    virtual ~ConfigTable() = default;

    Map parameters;

    // A new value of the value type; tables may answer something else.
    virtual V DefaultValue() const { return V{}; }
    // The name the miss log gives the table.
    virtual std::string TypeName() const { return "ConfigTable`2"; }

    // A hit refers to the map's own element, so hold the reference only while parameters stays
    // unchanged.
    const V& Get(const K& key) const {
        auto it = parameters.find(key);
        if (it != parameters.end()) return it->second;
        Engine::Debug::LogError("Empty " + TypeName() + " config for \"" + KeyText(key) + "\"");
        return Fallback();
    }
    const V* Find(const K& key) const {
        auto it = parameters.find(key);
        return it == parameters.end() ? nullptr : &it->second;
    }
    const V& Fallback() const {
        // Built on first use rather than in the constructor, where a virtual call would not reach
        // a derived DefaultValue. Later misses share this one object.
        if (!fallback_) fallback_.emplace(DefaultValue());
        return *fallback_;
    }

    static std::string KeyText(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            return key;
        } else {
            return std::to_string(key);
        }
    }
    static K KeyFromText(const std::string& text) {
        if constexpr (std::is_same_v<K, std::string>) {
            return text;
        } else {
            std::string_view s = text;
            while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
            while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
            // from_chars takes a minus sign but no plus, so one plus is dropped first: " +7 "
            // becomes 7.
            if (!s.empty() && s.front() == '+') s.remove_prefix(1);
            K value{};
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
            // Unread characters count as failure, so "7x" throws, as does a number out of range
            // for K.
            if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
                throw std::invalid_argument("Could not convert string '" + text + "' to dictionary key.");
            }
            return value;
        }
    }

    friend void to_json(Engine::Json& j, const ConfigTable& t) {
        Engine::Json params = Engine::Json::object();
        for (const auto& [k, v] : t.parameters) params[KeyText(k)] = v;
        j = Engine::Json::object();
        j["parameters"] = std::move(params);
    }
    friend void from_json(const Engine::Json& j, ConfigTable& t) { t.ReadParameters(j); }

protected:
    void ReadParameters(const Engine::Json& j) {
        if (!j.is_object()) throw std::invalid_argument("Expected a JSON object for a configuration table.");
        auto it = j.find("parameters");
        // A missing or null "parameters" leaves the present entries as they are; an empty object
        // clears them.
        if (it == j.end() || it->is_null()) return;
        if (!it->is_object()) throw std::invalid_argument("Expected an object for \"parameters\".");
        Map map;
        for (const auto& [k, v] : it->items()) {
            V value{};
            // A null entry keeps its key with a plain V{}, not with DefaultValue().
            if (!v.is_null()) value = v.template get<V>();
            // Texts such as "7" and "+7" meet in one integer key, and the later value wins.
            map.insert_or_assign(KeyFromText(k), std::move(value));
        }
        // Reached only when nothing threw, so a bad key or value leaves the old entries whole.
        parameters = std::move(map);
    }

private:
    mutable std::optional<V> fallback_;
};

}  // namespace Quillory

namespace nlohmann {
// Integer-keyed maps inside configuration documents are objects with decimal keys.
template <class V>
struct adl_serializer<tsl::ordered_map<int32_t, V>> {
    static void to_json(ordered_json& j, const tsl::ordered_map<int32_t, V>& m) {
        j = ordered_json::object();
        for (const auto& [k, v] : m) j[std::to_string(k)] = v;
    }
    static void from_json(const ordered_json& j, tsl::ordered_map<int32_t, V>& m) {
        if (!j.is_object()) throw std::invalid_argument("Expected a JSON object for a keyed map.");
        m.clear();
        for (const auto& [k, v] : j.items()) {
            // Unlike in ReadParameters, a null value goes to V's own conversion.
            m.insert_or_assign(Quillory::ConfigTable<int32_t, V>::KeyFromText(k), v.template get<V>());
        }
    }
};
}  // namespace nlohmann

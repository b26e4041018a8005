/*
 * Names the four record groups and converts them to and from text and JSON. Reading accepts a
 * number or a name and throws on anything outside the known groups, while writing gives the
 * number, which reads back to the same group.
 */
#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/Json.h"

namespace Core {

// The record group (one records asset each) that names a pooled template.
enum class PoolRecordGroup : int32_t { Main = 0, UI = 1, Bullets = 2, Explosions = 3 };

// Indexed by the enum's value, so the order must follow PoolRecordGroup: Bullets = 2 finds the
// third name.
inline constexpr std::array<std::string_view, 4> kPoolRecordGroupNames = {"Main", "UI", "Bullets", "Explosions"};

inline std::string ToString(PoolRecordGroup t) {
    const auto i = static_cast<size_t>(t);
    // A value outside the table, such as 7, comes out as its number instead of failing.
    return i < kPoolRecordGroupNames.size() ? std::string(kPoolRecordGroupNames[i]) : std::to_string(static_cast<int32_t>(t));
}

// Serialised as its number (as the engine stores enums) or its name.
inline void from_json(const Engine::Json& j, PoolRecordGroup& t) {
    if (j.is_string()) {
        const auto s = j.get<std::string>();
        for (size_t i = 0; i < kPoolRecordGroupNames.size(); ++i) {
            if (kPoolRecordGroupNames[i] == s) {
                t = static_cast<PoolRecordGroup>(i);
                return;
            }
        }
        throw std::invalid_argument("unknown pool record group '" + s + "'");
    }
    const auto v = j.get<int32_t>();
    if (v < 0 || v >= static_cast<int32_t>(kPoolRecordGroupNames.size()))
        throw std::invalid_argument("unknown pool record group " + std::to_string(v));
    t = static_cast<PoolRecordGroup>(v);
}

inline void to_json(Engine::Json& j, PoolRecordGroup t) { j = static_cast<int32_t>(t); }

}  // namespace Core

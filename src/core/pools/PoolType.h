#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/Json.h"

namespace Core {

// Which storage parent keeps the free instances of a pooled record.
enum class PoolType : int32_t { Main = 0, UI = 1 };

inline constexpr std::array<std::string_view, 2> kPoolTypeNames = {"Main", "UI"};

inline std::string ToString(PoolType t) {
    const auto i = static_cast<size_t>(t);
    return i < kPoolTypeNames.size() ? std::string(kPoolTypeNames[i]) : std::to_string(static_cast<int32_t>(t));
}

// Serialised as its number (as the engine stores enums) or its name.
inline void from_json(const Engine::Json& j, PoolType& t) {
    if (j.is_string()) {
        const auto s = j.get<std::string>();
        for (size_t i = 0; i < kPoolTypeNames.size(); ++i) {
            if (kPoolTypeNames[i] == s) {
                t = static_cast<PoolType>(i);
                return;
            }
        }
        throw std::invalid_argument("unknown pool type '" + s + "'");
    }
    const auto v = j.get<int32_t>();
    if (v < 0 || v >= static_cast<int32_t>(kPoolTypeNames.size()))
        throw std::invalid_argument("unknown pool type " + std::to_string(v));
    t = static_cast<PoolType>(v);
}

inline void to_json(Engine::Json& j, PoolType t) { j = static_cast<int32_t>(t); }

}  // namespace Core

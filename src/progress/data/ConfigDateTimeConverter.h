#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Json.h"

namespace DataSystem {

// Dates of configuration documents in the fixed form "dd.MM.yyyy/HH:mm". A date is held as
// seconds since the epoch of its wall-clock time, without a zone.
class ConfigDateTimeConverter {
public:
    static constexpr std::string_view Format = "dd.MM.yyyy/HH:mm";
    static std::string ToText(int64_t seconds);
    static std::optional<int64_t> FromText(std::string_view text);
    static void WriteJson(Engine::Json& j, const std::optional<int64_t>& seconds);
    // Null gives none; a text not in the form fails the read.
    static std::optional<int64_t> ReadJson(const Engine::Json& j);
};

}  // namespace DataSystem

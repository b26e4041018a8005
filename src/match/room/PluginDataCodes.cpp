/*
 * Translates between plugin data names and numeric codes by scanning one small constant table in
 * either direction.
 */
#include "match/room/PluginDataCodes.h"

#include <array>
#include <utility>

namespace Quillory::Match {

namespace {
// Both lookups depend on this table, so a new code needs a row here. The first match wins, so
// names and codes must stay unique.
constexpr std::array<std::pair<std::string_view, int32_t>, 4> kTable{{
    {"PlayerAskForRespawn", PluginDataCodes::PlayerAskForRespawn},
    {"BRData", PluginDataCodes::BRData},
    {"PlayersScore", PluginDataCodes::PlayersScore},
    {"PlayerAskForFirstRespawnOnMap", PluginDataCodes::PlayerAskForFirstRespawnOnMap},
}};
}  // namespace

std::optional<int32_t> PluginDataCodes::CodeOf(std::string_view name) {
    for (const auto& [n, c] : kTable) {
        if (n == name) return c;
    }
    return std::nullopt;
}

std::optional<std::string_view> PluginDataCodes::NameOf(int32_t code) {
    for (const auto& [n, c] : kTable) {
        if (c == code) return n;
    }
    return std::nullopt;
}

}  // namespace Quillory::Match

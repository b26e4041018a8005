#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillory::Match {

// The first value of a DataFromPlugin call: a two-way table between names and codes.
class PluginDataCodes {
public:
    static constexpr int32_t PlayerAskForRespawn = 0;
    static constexpr int32_t BRData = 1;
    static constexpr int32_t PlayersScore = 2;
    static constexpr int32_t PlayerAskForFirstRespawnOnMap = 3;

    static std::optional<int32_t> CodeOf(std::string_view name);
    static std::optional<std::string_view> NameOf(int32_t code);
};

}  // namespace Quillory::Match

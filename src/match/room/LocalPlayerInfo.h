#pragma once
#include <cstdint>
#include <vector>
#include <string>

namespace Quillory::Match {

// The local player's published identity and selection, as the room and the spawn need them.
struct LocalPlayerInfo {
    std::string playerId;
    std::string nickname;
    std::string character;
    std::string skin;
    int32_t characterLevel = 1;
    // In the equipped order: the last is the main ability.
    std::vector<int32_t> abilities;
};

}  // namespace Quillory::Match

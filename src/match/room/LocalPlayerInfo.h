#pragma once
#include <cstdint>
#include <set>
#include <string>

namespace Quillory::Match {

// The local player's published identity and selection, as the room and the spawn need them.
struct LocalPlayerInfo {
    std::string playerId;
    std::string nickname;
    std::string character;
    std::string skin;
    int32_t characterLevel = 1;
    std::set<int32_t> abilities;
};

}  // namespace Quillory::Match

#pragma once
#include <cstdint>
#include <string>

namespace Quillory::Lobby {

// One row of a trophies board; stored under the field names.
struct TrophiesLeaderboardPlayer {
    std::string id;
    std::string name;
    int64_t score = 0;
};

}  // namespace Quillory::Lobby

#pragma once
#include <cstdint>
#include <string>

namespace Quillory::Lobby {

// One row of a clans board.
struct ClansLeaderboardClan {
    std::string id;
    std::string name;
    int64_t score = 0;
    int64_t members = 0;
};

}  // namespace Quillory::Lobby

#pragma once
#include <cstdint>
#include <string>

namespace Quillory::Friends {

// A player met in a battle-royale match: when the match ended (server Unix seconds) and whether in
// this player's team.
struct RecentPlayer {
    std::string id;
    int64_t time = 0;
    bool teamed = false;
};

}  // namespace Quillory::Friends

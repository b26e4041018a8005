#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "lobby/players/LeaderboardData.h"

namespace Quillory::Lobby {

// The device's copies of the trophies boards, by region and character id (0: total trophies),
// mirrored in the preference store so that a board is fetched incrementally after a restart.
class LeaderboardCache {
public:
    // The preference key of a board; the region is reduced to letters, digits, "_" and "-", as it
    // comes from the server.
    static std::string Key(const std::string& region, int32_t catId);
    static std::string SafeRegion(const std::string& region);

    // The board in memory, else the stored copy, else a new empty one. A stored copy that cannot be
    // read gives an empty board and its key is cleared.
    LeaderboardData& Get(const std::string& region, int32_t catId);
    void Save(const std::string& region, int32_t catId, const LeaderboardData& board);
    void Clear(const std::string& region, int32_t catId);

private:
    std::map<std::string, std::map<int32_t, LeaderboardData>> boards_;
};

}  // namespace Quillory::Lobby

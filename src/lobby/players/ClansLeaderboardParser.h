#pragma once
#include <string>
#include <vector>

#include "lobby/players/ClansLeaderboardClan.h"
#include "platform/engine/Json.h"

namespace Core {
class FeatureLogger;
}

namespace Quillory::Lobby {

// Reads the clans of a "get_leaderboard_clans" answer ("lb"), leaving out the local player's clan.
// A broken element stops the reading; the clans read before it stay.
class ClansLeaderboardParser {
public:
    std::vector<ClansLeaderboardClan> clans;
    bool Parse(const Engine::Json& message, const std::string& localClanId, Core::FeatureLogger& log);
};

}  // namespace Quillory::Lobby

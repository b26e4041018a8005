#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "lobby/players/TrophiesLeaderboardPlayer.h"
#include "platform/engine/Json.h"

namespace Core {
class FeatureLogger;
}

namespace Quillory::Lobby {

// One trophies board as the device keeps it: the server's board id, its two time stamps and the rows
// in arrival order, extended by the server's incremental answers.
class LeaderboardData {
public:
    std::optional<std::string> id;
    int64_t dt_time = 0;
    int64_t lb_time = 0;
    std::vector<std::shared_ptr<TrophiesLeaderboardPlayer>> players;

    // Rows by player id, built on first use.
    const std::unordered_map<std::string, std::shared_ptr<TrophiesLeaderboardPlayer>>& PlayersById();
    void Clear();

    // Applies one "get_leaderboard" answer. A missing member fails with nothing changed; a broken
    // element fails at once, keeping the changes made before it (the caller drops the board then).
    bool ApplyDelta(const Engine::Json& message, const std::string& localPlayerId, Core::FeatureLogger& log);

    Engine::Json ToJson() const;
    // Nothing for text that is not a stored board.
    static std::optional<LeaderboardData> FromJson(const std::string& text);

private:
    std::optional<std::unordered_map<std::string, std::shared_ptr<TrophiesLeaderboardPlayer>>> byId_;
};

}  // namespace Quillory::Lobby

/*
 * Checks a clans answer entry by entry and collects the valid ones into clans, in the order of the
 * message.
 */
#include "lobby/players/ClansLeaderboardParser.h"

#include "core/logging/FeatureLogger.h"

namespace Quillory::Lobby {

bool ClansLeaderboardParser::Parse(const Engine::Json& message, const std::string& localClanId, Core::FeatureLogger& log) {
    // Emptied first, so a failed call leaves no clans of an earlier answer.
    clans.clear();
    auto lb = message.is_object() ? message.find("lb") : message.end();
    if (!message.is_object() || lb == message.end() || !lb->is_array()) {
        log.LogError("Clans leaderboard answer has no \"lb\" list");
        return false;
    }
    for (const auto& e : *lb) {
        // Each contains comes before its lookup, because reading a missing key of a const JSON
        // object is not allowed.
        const bool ok = e.is_object() && e.contains("id") && e["id"].is_string() && e.contains("name") &&
                        e["name"].is_string() && e.contains("scores") && Engine::IntegerOf<int64_t>(e["scores"]) &&
                        e.contains("cm_cnt") && Engine::IntegerOf<int64_t>(e["cm_cnt"]);
        if (!ok) {
            log.LogError("Clans leaderboard entry without text id and name and integer scores and cm_cnt");
            return false;
        }
        const std::string id = e["id"].get<std::string>();
        // This comes after the check, so a broken entry of the local clan also ends the reading.
        // An empty local id leaves nobody out.
        if (!localClanId.empty() && id == localClanId) continue;
        clans.push_back(ClansLeaderboardClan{id, e["name"].get<std::string>(), *Engine::IntegerOf<int64_t>(e["scores"]),
                                             *Engine::IntegerOf<int64_t>(e["cm_cnt"])});
    }
    return true;
}

}  // namespace Quillory::Lobby

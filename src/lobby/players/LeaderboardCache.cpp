/*
 * Keeps leaderboards in memory by region and cat, backed by one text entry each in PrefsStorage.
 * Get loads a board on first use, Save updates both places, and Clear drops the board from both.
 */
#include "lobby/players/LeaderboardCache.h"

#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"

namespace Quillory::Lobby {

std::string LeaderboardCache::SafeRegion(const std::string& region) {
    std::string out;
    for (char c : region) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (ok) out.push_back(c);
    }
    return out;
}

// Region "eu-1" and cat 7 give "Leaderboard.Cache.Trophies_eu-1_7".
std::string LeaderboardCache::Key(const std::string& region, int32_t catId) {
    return "Leaderboard.Cache.Trophies_" + SafeRegion(region) + "_" + std::to_string(catId);
}

LeaderboardData& LeaderboardCache::Get(const std::string& region, int32_t catId) {
    auto& byCat = boards_[region];
    if (auto it = byCat.find(catId); it != byCat.end()) return it->second;
    const std::string key = Key(region, catId);
    const std::string text = PrefsStorage::Instance().GetStringOrEmpty(key);
    LeaderboardData board;
    if (!text.empty()) {
        if (auto read = LeaderboardData::FromJson(text)) {
            board = std::move(*read);
        } else {
            // Unreadable text is replaced in storage, so the same error does not come back on the
            // next load.
            Engine::Debug::LogError("[Leaderboards] stored board " + key + " is unreadable: starting empty");
            PrefsStorage::Instance().SetString(key, "");
        }
    }
    // An empty board is kept as well, so storage is not read again for this pair until Clear.
    return byCat.emplace(catId, std::move(board)).first->second;
}

void LeaderboardCache::Save(const std::string& region, int32_t catId, const LeaderboardData& board) {
    auto& slot = boards_[region][catId];
    // The caller may pass the very board that Get returned, which then needs no copy.
    if (&slot != &board) slot = board;
    PrefsStorage::Instance().SetString(Key(region, catId), board.ToJson().dump());
}

void LeaderboardCache::Clear(const std::string& region, int32_t catId) {
    PrefsStorage::Instance().SetString(Key(region, catId), "");
    // Erasing the entry ends the life of a reference Get returned for it.
    if (auto it = boards_.find(region); it != boards_.end()) it->second.erase(catId);
}

}  // namespace Quillory::Lobby

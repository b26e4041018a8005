#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "social/friends/FriendsListService.h"
#include "social/friends/RecentPlayer.h"
#include "social/friends/SuggestionOrigin.h"

namespace Quillory::Friends {

// The players proposed as friends: asked of the server with whom this player met (recent matches,
// the local network), answered by lists grouped by origin.
class SuggestedFriends : public FriendsListService<SuggestedFriends> {
public:
    static constexpr const char* kStoredKey = "Friends.RecentlyPlayed";
    static constexpr size_t kMaxRecent = 10;
    static constexpr int64_t kRecentSeconds = 2 * 24 * 60 * 60;

    SuggestedFriends();
    tsl::ordered_map<std::string, SuggestionOrigin> Origins;
    std::vector<RecentPlayer> Recent;

    // The request as it would be sent now; Request sends it.
    Engine::Json BuildRequest(int64_t now);
    void Request();
    // A finished match's players by team number; bots, this player and friends are left out.
    void RecordMatch(const std::map<int32_t, std::set<std::string>>& teams, int32_t myTeam, int64_t now);

    static std::vector<RecentPlayer> Parse(const std::string& text);
    Engine::Json RecentJson() const;

protected:
    void RegisterCallbacks() override;
    uint32_t HandleResponse(const Engine::Json* reply, const SocketPayload& sent, const SocketAttachments& a) override;

private:
    void AddList(const Engine::Json& list, SuggestionOrigin origin);
    void SaveRecent();
};

}  // namespace Quillory::Friends

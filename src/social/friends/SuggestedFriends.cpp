/*
 * Keeps a short stored list of players met in recent matches and turns it into a request for
 * friend suggestions. RecordMatch feeds and saves the list, BuildRequest drops its stale entries
 * and groups the rest, and HandleResponse rebuilds Origins from the reply while filling the shared
 * player infos. Friends and the local player are kept out both when a match is recorded and when a
 * reply is read.
 */
#include "social/friends/SuggestedFriends.h"

#include <algorithm>

#include "core/platform/VersionController.h"
#include "lobby/players/PlayersInfoService.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/friends/FindFriendsFromLocalLAN.h"
#include "social/friends/FriendsController.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Friends {

SuggestedFriends::SuggestedFriends() : Recent(Parse(PrefsStorage::Instance().GetStringOrEmpty(kStoredKey))) {}

// Reads stored text without failing as a whole: empty text is a normal first start and logs
// nothing, text that is no array logs an error, and a bad element is skipped while its neighbours
// are kept.
std::vector<RecentPlayer> SuggestedFriends::Parse(const std::string& text) {
    std::vector<RecentPlayer> list;
    if (text.empty()) return list;
    const auto json = Engine::JsonText::Parse(text, nullptr, false);
    if (!json.is_array()) {
        Engine::Debug::LogError("[Friends] the stored recently played players are unreadable; starting empty");
        return list;
    }
    for (const auto& e : json) {
        // Only id and time are required; a missing "teamed" counts as false.
        if (!e.is_object() || !e.contains("id") || !e["id"].is_string() || !e.contains("time") || !e["time"].is_number_integer())
            continue;
        list.push_back(RecentPlayer{e["id"].get<std::string>(), e["time"].get<int64_t>(), e.value("teamed", false)});
    }
    return list;
}

Engine::Json SuggestedFriends::RecentJson() const {
    Engine::Json out = Engine::Json::array();
    for (const auto& r : Recent) out.push_back(Engine::Json{{"id", r.id}, {"time", r.time}, {"teamed", r.teamed}});
    return out;
}

void SuggestedFriends::SaveRecent() { PrefsStorage::Instance().SetString(kStoredKey, RecentJson().dump()); }

void SuggestedFriends::RegisterCallbacks() { On("possible_friends_list", &SuggestedFriends::OnEvent); }

Engine::Json SuggestedFriends::BuildRequest(int64_t now) {
    // Changes Recent itself but does not save it; the stored text follows at the next RecordMatch.
    // The limit is 172800 seconds: an entry exactly that old stays, one of 172801 goes.
    std::erase_if(Recent, [now](const RecentPlayer& r) { return now - r.time > kRecentSeconds; });
    Engine::Json p{{"platform_id", 0},
                   {"rank", Player::MyPlayerInfo::Level()},
                   {"version", Core::VersionController::CurrentVersion().ToString()},
                   {"ids", Engine::Json::array()}};
    // This key and the two below are sent only when they have entries, whereas "ids" goes out even
    // when empty.
    if (const auto& local = FindFriendsFromLocalLAN::LocalIds(); !local.empty()) p["local_ids"] = local;
    Engine::Json played = Engine::Json::array(), teamed = Engine::Json::array();
    for (const auto& r : Recent) (r.teamed ? teamed : played).push_back(r.id);
    if (!played.empty()) p["played"] = played;
    if (!teamed.empty()) p["teamed"] = teamed;
    return p;
}

void SuggestedFriends::Request() { Send("possible_friends_list", BuildRequest(FriendsController::ServerNow())); }

uint32_t SuggestedFriends::HandleResponse(const Engine::Json* reply, const SocketPayload&, const SocketAttachments&) {
    if (!reply || !reply->is_object()) return 1;
    // Errors return before Origins is cleared, so a failed request leaves the former suggestions
    // in place.
    if (const uint32_t code = ErrorCode(reply); code != 0) return code;
    Origins.clear();
    // The order decides the origin of a player named in several lists, because AddList overwrites
    // it: someone in both "teamed" and "played" ends as RecentlyPlayed. The ordered map still
    // keeps the place of the first insertion.
    const std::pair<const char*, SuggestionOrigin> lists[] = {{"local_users", SuggestionOrigin::Local},
                                                               {"teamed", SuggestionOrigin::RecentlyTeamed},
                                                               {"played", SuggestionOrigin::RecentlyPlayed},
                                                               {"facebook_users", SuggestionOrigin::Facebook}};
    for (const auto& [key, origin] : lists)
        if (reply->contains(key) && (*reply)[key].is_array()) AddList((*reply)[key], origin);
    FriendsController::RaiseFriendsChanged();
    return 0;
}

void SuggestedFriends::AddList(const Engine::Json& list, SuggestionOrigin origin) {
    auto& info = Lobby::PlayersInfoService::Instance();
    const auto me = MyPlayerInfo::PlayerId();
    for (const auto& e : list) {
        if (!e.is_object() || !e.contains("id")) continue;
        const auto id = IdText(e["id"]);
        if (id.empty() || id == me || FriendsController::IsFriend(id)) continue;
        // An existing info object is updated in place rather than replaced, so other holders of
        // the pointer see the new data.
        auto& entry = info.OtherInfos[id];
        if (!entry) entry = std::make_shared<Lobby::PlayerPublicInfo>();
        entry->Parse(e);
        Origins[id] = origin;
    }
}

// Merges a match into Recent in three steps: entries of players met again are removed, free places
// are filled, and what is left over pushes out the oldest entries. With 8 unrelated entries and 5
// candidates, 2 fill the list to 10, and the other 3 replace the 3 oldest.
void SuggestedFriends::RecordMatch(const std::map<int32_t, std::set<std::string>>& teams, int32_t myTeam, int64_t now) {
    const auto me = MyPlayerInfo::PlayerId();
    std::vector<RecentPlayer> candidates;
    // The bot test looks for "Bot" anywhere in the id and minds upper and lower case.
    for (const auto& [team, ids] : teams)
        for (const auto& id : ids)
            if (id.find("Bot") == std::string::npos && id != me && !FriendsController::IsFriend(id))
                candidates.push_back(RecentPlayer{id, now, team == myTeam});
    std::stable_sort(candidates.begin(), candidates.end(), [](const RecentPlayer& a, const RecentPlayer& b) { return a.teamed > b.teamed; });
    if (candidates.size() > kMaxRecent) candidates.erase(candidates.begin(), candidates.end() - kMaxRecent);
    // Removing the earlier entry keeps each id from appearing twice and lets the new time and team
    // flag win.
    std::erase_if(Recent, [&](const RecentPlayer& r) {
        return std::any_of(candidates.begin(), candidates.end(), [&](const RecentPlayer& c) { return c.id == r.id; });
    });
    while (!candidates.empty() && Recent.size() < kMaxRecent) {
        Recent.push_back(candidates.back());
        candidates.pop_back();
    }
    auto byTime = [](const RecentPlayer& a, const RecentPlayer& b) { return a.time < b.time; };
    if (!candidates.empty()) {
        // The sort must come before the erase below, which takes the entries to drop from the
        // front.
        std::stable_sort(Recent.begin(), Recent.end(), byTime);
        const size_t drop = std::min(candidates.size(), Recent.size());
        Recent.erase(Recent.begin(), Recent.begin() + static_cast<std::ptrdiff_t>(drop));
        Recent.insert(Recent.end(), candidates.begin(), candidates.end());
    }
    // The list is saved oldest first; the stable sort keeps players of one match, who share a
    // time, in their order.
    std::stable_sort(Recent.begin(), Recent.end(), byTime);
    SaveRecent();
}

}  // namespace Quillory::Friends

/*
 * Turns the server's party object into the squad state that the controller and the panels read.
 * Parse first has Invalid check the whole object and writes nothing if it fails, so a bad status
 * cannot leave a half-updated squad. The required fields are then replaced, while sections missing
 * from the message keep their last values. ParseData is more lenient: it skips and logs a bad
 * entry for one player and keeps the others. The queries at the end work on the member list and
 * the per-player maps filled this way.
 */
#include "social/party/SquadInfo.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/AnyStyleNumber.h"
#include "platform/engine/Debug.h"
#include "platform/localisation/Localization.h"
#include "progress/slots/base/MyPlayerInfo.h"

namespace Quillory::Party {

namespace {

constexpr const char* kTag = "[Squad] ";

// An integer as the server sends one: a JSON integer or its text.
std::optional<int64_t> Int64Of(const Engine::Json& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_string()) return Engine::AnyStyleNumber::ParseInt64(v.get<std::string>());
    return std::nullopt;
}

std::optional<int32_t> Int32Of(const Engine::Json& v) {
    const auto n = Int64Of(v);
    // The range is checked before the cast: 3000000000 gives no value instead of wrapping to
    // -1294967296.
    if (!n || *n < std::numeric_limits<int32_t>::min() || *n > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(*n);
}

std::string TextOf(const Engine::Json& v) {
    if (v.is_string()) return v.get<std::string>();
    return v.is_null() ? std::string() : v.dump();
}

// Null means that the key is absent; a key holding JSON null still gives a pointer, so callers
// check the type as well. The pointer leads into obj and must not outlive it.
const Engine::Json* Find(const Engine::Json& obj, const char* key) {
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

void Skipped(const char* section, const std::string& id) {
    Engine::Debug::LogError(std::string(kTag) + "bad \"" + section + "\" entry skipped for " + id);
}

}  // namespace

// Returns the reason for the rejection, or an empty string when the object is fit to parse. Parse
// reads the required fields without further checks, so a field it comes to rely on has to be
// tested here first.
std::string SquadInfo::Invalid(const Engine::Json& p) {
    if (!p.is_object()) return "not an object";
    for (const char* key : {"id", "name", "master"}) {
        const auto* v = Find(p, key);
        // Only the type is tested: an empty id passes, since that is how a status says there is no
        // squad.
        if (!v || !v->is_string()) return std::string("no text \"") + key + "\"";
    }
    const auto* start = Find(p, "start");
    if (!start || !Int32Of(*start)) return "no integer \"start\"";
    const auto* players = Find(p, "players");
    if (!players) return "no \"players\"";
    // A "players" value that is not an array is accepted, and Parse then keeps the present
    // members.
    if (players->is_array()) {
        if (players->size() > kMaxMembers) return "too many \"players\"";
        for (const auto& id : *players)
            if (!id.is_string() || id.get<std::string>().empty()) return "a member id that is not a text";
    }
    const auto* del = Find(p, "del_time");
    if (!del || !Int64Of(*del)) return "no integer \"del_time\"";
    const auto* params = Find(p, "params");
    if (!params || !params->is_object()) return "no object \"params\"";
    const auto* data = Find(p, "data");
    if (!data || !data->is_object()) return "no object \"data\"";
    if (const auto* chat = Find(p, "chat_id"); chat && !chat->is_string() && !chat->is_null()) return "a \"chat_id\" that is not a text";
    // An empty object passes without "mode" and "ts", as Parse only resets the mode for it.
    if (const auto* mode = Find(p, "game_mode"); mode && mode->is_object() && !mode->empty()) {
        for (const char* key : {"mode", "ts"}) {
            const auto* v = Find(*mode, key);
            if (!v || !Int32Of(*v)) return std::string("no integer \"game_mode\".\"") + key + "\"";
        }
        if (const auto* pc = Find(*mode, "pl_cnt"); pc && !Int32Of(*pc)) return "a \"game_mode\".\"pl_cnt\" that is not an integer";
    }
    return std::string();
}

bool SquadInfo::Parse(const Engine::Json& p) {
    if (const std::string why = Invalid(p); !why.empty()) {
        Engine::Debug::LogError(std::string(kTag) + "squad status rejected: " + why);
        return false;
    }
    // Kept before the id is overwritten; it tells below whether this is the first status of a
    // squad.
    const std::string previousId = id;
    id = p["id"].get<std::string>();
    name = p["name"].get<std::string>();
    master = p["master"].get<std::string>();
    start = *Int32Of(p["start"]) > 0;
    const auto* chat = Find(p, "chat_id");
    chatId = chat && chat->is_string() ? chat->get<std::string>() : std::string();
    if (id.empty()) {
        membersChanged = false;
        previousMemberCount = 0;
    }
    if (const auto& players = p["players"]; players.is_array()) {
        memberIds.clear();
        for (const auto& m : players) memberIds.push_back(m.get<std::string>());
        const std::string me = MyPlayerInfo::PlayerId();
        // Puts the player's own id first and leaves the others in the server's order: for player
        // "5", the list 7, 3, 5 becomes 5, 7, 3.
        std::stable_partition(memberIds.begin(), memberIds.end(), [&](const std::string& m) { return m == me; });
    }
    const auto count = static_cast<int32_t>(memberIds.size());
    // Compares the number of members, not who they are: 2 then 1 is a change, 2 then 2 is not.
    membersChanged = count != previousMemberCount;
    previousMemberCount = count;
    // Must come before the flag is cleared for a first status, or the members of a newly joined
    // squad would not have their information requested.
    if (membersChanged && !memberIds.empty() && Lobby::PlayersInfoService::Exists())
        Lobby::PlayersInfoService::Instance().RequestPlayers(memberIds);
    // The first status of a squad never counts as a change of its members.
    if (previousId.empty()) membersChanged = false;
    delTime = *Int64Of(p["del_time"]);
    params = p["params"];
    // Without this object the old mode stays; with {} the mode goes back to a default-made
    // selection.
    if (const auto* m = Find(p, "game_mode"); m && m->is_object()) {
        Modes::GameModeSlotInfo selection;
        if (!m->empty()) {
            selection.GameMode = static_cast<Match::GameMode>(*Int32Of((*m)["mode"]));
            if (const auto* v = Find(*m, "map")) selection.Map = TextOf(*v);
            if (const auto* v = Find(*m, "lmap")) selection.DescriptionKey = TextOf(*v);
            if (const auto* v = Find(*m, "lmode")) selection.TitleKey = TextOf(*v);
            selection.TeamSize = *Int32Of((*m)["ts"]);
            if (const auto* v = Find(*m, "pl_cnt")) selection.PlayersCount = *Int32Of(*v);
        }
        mode = selection;
    }
    ParseData(p["data"]);
    return true;
}

// Each section that is present replaces its whole map, so players missing from it lose their old
// entry. An absent section leaves its map as it was.
void SquadInfo::ParseData(const Engine::Json& d) {
    if (const auto* ready = Find(d, "ready"); ready && ready->is_object()) {
        data.statuses.clear();
        for (const auto& [pid, v] : ready->items()) {
            const auto n = Int32Of(v);
            // Checked before the cast, so a number that is no known status does not get into the
            // map.
            if (!n || !IsSquadMemberStatus(*n)) {
                Skipped("ready", pid);
                continue;
            }
            data.statuses[pid] = static_cast<SquadMemberStatus>(*n);
        }
    }
    if (const auto* cats = Find(d, "cats"); cats && cats->is_object()) {
        data.cats.clear();
        for (const auto& [pid, v] : cats->items()) {
            const auto* cat = v.is_object() ? Find(v, "indexCat") : nullptr;
            const auto n = cat ? Int32Of(*cat) : std::nullopt;
            if (!n) {
                Skipped("cats", pid);
                continue;
            }
            const auto* skin = Find(v, "indexSkin");
            data.cats[pid] = SquadCatChoice{*n, skin ? TextOf(*skin) : std::string()};
        }
    }
    if (const auto* sm = Find(d, "sm"); sm && sm->is_object()) {
        data.shortMessages.clear();
        for (const auto& [pid, v] : sm->items()) {
            const std::string key = TextOf(v);
            // A message that is a known localisation key is stored as its translation, any other
            // as the text received.
            data.shortMessages[pid] = Localisation::Localization::TryGet(key).value_or(key);
        }
    }
    if (const auto* rec = Find(d, "cats_rec"); rec && rec->is_object()) {
        data.catRecommendations.clear();
        for (const auto& [target, v] : rec->items()) {
            if (!v.is_object()) continue;
            // Two levels: the player the advice is for, then the player who gave it. {"42": {"7":
            // 3}} means that player 7 recommends cat 3 to player 42.
            auto& inner = data.catRecommendations[target];
            for (const auto& [suggester, cat] : v.items()) {
                if (const auto n = Int32Of(cat)) inner[suggester] = *n;
                else Skipped("cats_rec", target);
            }
        }
    }
    if (const auto* modes = Find(d, "game_modes"); modes && modes->is_object()) {
        data.modeProposals.clear();
        for (const auto& [pid, v] : modes->items()) {
            const auto* m = v.is_object() ? Find(v, "mode") : nullptr;
            const auto n = m ? Int32Of(*m) : std::nullopt;
            if (!n) {
                Skipped("game_modes", pid);
                continue;
            }
            const auto* map = Find(v, "map");
            data.modeProposals[pid] = SquadModeChoice{*n, map ? TextOf(*map) : std::string()};
        }
    }
}

void SquadInfo::Clear() {
    id.clear();
    name.clear();
    master.clear();
    chatId.clear();
    membersChanged = false;
    // Goes back to zero together with the id, so the next squad starts its count afresh.
    previousMemberCount = 0;
    memberIds.clear();
    params = Engine::Json::object();
    mode = Modes::GameModeSlotInfo();
    mode.TeamSize = 1;
    data.Clear();
}

SquadMemberStatus SquadInfo::GetMember(const std::string& playerId) const {
    const auto it = data.statuses.find(playerId);
    // An unknown player gives None, so a member whose status has not arrived keeps All from
    // holding for any other status.
    return it == data.statuses.end() ? SquadMemberStatus::None : it->second;
}

bool SquadInfo::HasMember(const std::string& playerId) const {
    return !memberIds.empty() && std::find(memberIds.begin(), memberIds.end(), playerId) != memberIds.end();
}

// The pointer leads into the cats map and is valid until that map is next cleared, by a status
// with "cats" or by Clear; it is not for keeping.
const SquadCatChoice* SquadInfo::CatOf(const std::string& playerId) const {
    const auto it = data.cats.find(playerId);
    return it == data.cats.end() ? nullptr : &it->second;
}

bool SquadInfo::All(SquadMemberStatus status) const {
    // all_of is true for an empty list, and a single ready player would also pass; without this
    // line a player alone could set off the squad's search.
    if (memberIds.size() < 2) return false;
    return std::all_of(memberIds.begin(), memberIds.end(), [&](const std::string& m) { return GetMember(m) == status; });
}

}  // namespace Quillory::Party

/*
 * Turns a server record into typed fields and answers small questions about the player it
 * describes. Parse can run repeatedly on one object: the helpers write a field only after a
 * successful read, so a partial record merges into what is already there. Characters are completed
 * from the inventory's items, while the online status is not stored but asked of a
 * PlayersInfoService link at each call. The own player can be filled from local state instead.
 */
#include "lobby/players/PlayerPublicInfo.h"

#include "lobby/players/PlayersInfoService.h"
#include "net/SocketDataUtils.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"

namespace Quillory::Lobby {

namespace {

// Strict: the value must already be an integer number.
void StrictInt(const Engine::Json& wire, const char* key, int32_t& out) {
    // An integer such as 7 is taken; 7.0, "7" and 3000000000, which is beyond INT32_MAX, all leave
    // out untouched.
    auto it = wire.find(key);
    if (it == wire.end() || !it->is_number_integer()) return;
    const auto v = it->get<int64_t>();
    if (v >= INT32_MIN && v <= INT32_MAX) out = static_cast<int32_t>(v);
}
void StrictText(const Engine::Json& wire, const char* key, std::optional<std::string>& out) {
    auto it = wire.find(key);
    if (it != wire.end() && it->is_string()) out = it->get<std::string>();
}
// Converted: numbers of any form and numeric text.
void ConvertedInt(const Engine::Json& wire, const char* key, int32_t& out) {
    int32_t v = 0;
    if (SocketDataUtils::TryGetValue(&wire, key, v)) out = v;
}
void ConvertedFloat(const Engine::Json& wire, const char* key, float& out) {
    double v = 0;
    if (SocketDataUtils::TryGetValue(&wire, key, v)) out = static_cast<float>(v);
}
void ConvertedText(const Engine::Json& wire, const char* key, std::optional<std::string>& out) {
    if (!wire.contains(key)) return;
    std::optional<std::string> v;
    if (SocketDataUtils::TryGetValue(&wire, key, v) && v) out = std::move(v);
}

const char* StatusName(int32_t status) {
    static constexpr const char* kNames[] = {"None",         "Offline", "Online", "InLobby",
                                             "InCharacters", "InFriends", "InClan", "InGame"};
    return status >= 0 && status < 8 ? kNames[status] : "None";
}

}  // namespace

PlayerPublicInfo::PlayerPublicInfo(std::optional<std::string> id, const Engine::Json* wire) : Id(std::move(id)) {
    // Parse is virtual, but during construction the call runs this class's own version, not an
    // override.
    if (wire) Parse(*wire);
}

void PlayerPublicInfo::Parse(const Engine::Json& wire) {
    if (!wire.is_object()) return;
    ConvertedText(wire, "nick", Nick);
    StrictInt(wire, "level", Level);
    StrictInt(wire, "experience", Experience);
    StrictInt(wire, "a", AvatarIndex);
    // A missing or empty array keeps the earlier Cats and CurrentCat; otherwise Cats is replaced
    // as a whole, not merged.
    if (auto cats = wire.find("cats"); cats != wire.end() && cats->is_array() && !cats->empty()) {
        std::vector<CatShortInfo> records;
        for (const auto& e : *cats) {
            if (e.is_object()) records.emplace_back(e);
        }
        std::optional<std::string> current;
        ConvertedText(wire, "currentcat", current);
        const std::string currentId = current.value_or(std::string());
        std::vector<CatShortInfo> list;
        auto& inventory = InventoryManager::Instance();
        for (auto& record : records) {
            // An entry with Index 0 or below is not listed as a character: its Trophies become the
            // player's total instead.
            if (record.Index <= 0) {
                scores_ = record.Trophies;
                continue;
            }
            const auto item = std::dynamic_pointer_cast<CatItem>(inventory.GetById(record.Index));
            if (item) {
                record.Name = item->LocalizedName();
                record.Icon = item->Icon();
            }
            record.RankThreshold = record.Rank > 1 ? CatItem::RankThresholdOf(record.Rank) : 0;
            // Compared by item name, not index. The copy is taken after Name, Icon and
            // RankThreshold are set and before the record is moved into the list; with no match
            // the earlier CurrentCat stays.
            if (item && item->Name() == currentId) CurrentCat = record;
            list.push_back(std::move(record));
        }
        Cats = std::move(list);
    }
    // Comes after the cats, so a readable total here wins over the one from an entry with Index 0.
    if (auto scores = wire.find("scores"); scores != wire.end() && scores->is_object() && scores->contains("0")) {
        ConvertedInt(*scores, "0", scores_);
    }
    ConvertedText(wire, "clan_id", ClanId);
    ConvertedInt(wire, "hr", HighestTrophies);
    ConvertedInt(wire, "hsr", HighestSeasonTrophies);
    ConvertedInt(wire, "v", Victories);
    ConvertedInt(wire, "k", Kills);
    ConvertedFloat(wire, "kd", KDRatio);
    ConvertedFloat(wire, "wl", WLRatio);
    StrictText(wire, "skin", Skin);
}

int32_t PlayerPublicInfo::OnlineStatus() const {
    // The own player reports 0 without asking the link, and so does a record with no id. A value
    // outside 0 to 7, say 9, also becomes 0, which keeps it within the names StatusName has.
    if (!Id || Id->empty() || IsMe()) return 0;
    const auto& links = PlayersInfoService::GetLinks();
    const int32_t status = links.onlineStatus ? links.onlineStatus(*Id) : 0;
    return status >= 0 && status < 8 ? status : 0;
}

bool PlayerPublicInfo::IsOwnId(const std::optional<std::string>& id) {
    return id && !id->empty() && *id == MyPlayerInfo::PlayerId();
}

void PlayerPublicInfo::FillFromOwnPlayer() {
    Id = MyPlayerInfo::PlayerId();
    Nick = Player::MyPlayerInfo::Nickname();
    // With no selected character the earlier CurrentCat stays.
    if (const auto cat = Player::MyPlayerInfo::SelectedCatItem()) CurrentCat = CatShortInfo(*cat);
    Skin = Player::MyPlayerInfo::CurrentSkin();
}

// Cats and CurrentCat are not written; an unset id, nick, clan or skin becomes null rather than
// being left out.
std::string PlayerPublicInfo::ToJson() const {
    Engine::Json j = Engine::Json::object();
    j["id"] = Id ? Engine::Json(*Id) : Engine::Json(nullptr);
    j["nick"] = Nick ? Engine::Json(*Nick) : Engine::Json(nullptr);
    j["scores"] = scores_;
    j["level"] = Level;
    j["experience"] = Experience;
    j["a"] = AvatarIndex;
    j["hr"] = HighestTrophies;
    j["hsr"] = HighestSeasonTrophies;
    j["v"] = Victories;
    j["k"] = Kills;
    j["kd"] = KDRatio;
    j["wl"] = WLRatio;
    j["clan_id"] = ClanId ? Engine::Json(*ClanId) : Engine::Json(nullptr);
    j["skin"] = Skin ? Engine::Json(*Skin) : Engine::Json(nullptr);
    return j.dump();
}

std::string PlayerPublicInfo::ToString() const {
    return Nick.value_or(std::string()) + " {" + Id.value_or(std::string()) + "} TrophiesCount: " +
           std::to_string(scores_) + ", OnlineStatus: " + StatusName(OnlineStatus());
}

}  // namespace Quillory::Lobby

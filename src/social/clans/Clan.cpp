/*
 * Holds one clan's data and answers questions about its members, logo and stored JSON. Members sit
 * in two shared lists: ids, JSON and the fallback counts come from the synchronised list, while
 * lookups by player id, and through them role and join time, go to the loaded one. AddMember
 * touches the synchronised list alone, RemoveMember both. The logo table is built once per world
 * and turns a logo number into a texture, which the clan then caches.
 */
#include "social/clans/Clan.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"

namespace Quillory::Clans {

namespace {

// Takes the whole text or nothing: "42" gives 42 and "-5" gives -5, but "12a" stops early and
// "3000000000" overflows, so both give 0. An id of "0" cannot be told from a failure.
int32_t NumericIdOf(const std::string& id) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    return ec == std::errc() && end == id.data() + id.size() && !id.empty() ? value : 0;
}

}  // namespace

// Each list starts as an empty object, not a null pointer, because the methods dereference the
// lists unchecked. The Share methods must be given non-null lists for the same reason.
Clan::Clan()
    : invites_(std::make_shared<std::vector<std::optional<std::string>>>()),
      members_(std::make_shared<std::vector<MemberPtr>>()),
      requests_(std::make_shared<std::vector<ClanNotice>>()),
      loaded_(std::make_shared<std::vector<MemberPtr>>()) {}

Clan::Clan(std::string id, std::string name, std::string creatorId, int32_t limit, ClanType type) : Clan() {
    id_ = std::move(id);
    name_ = std::move(name);
    creatorId_ = std::move(creatorId);
    limit_ = limit;
    type_ = type;
    // Must read id_, since the parameter was moved from above.
    numericId_ = NumericIdOf(id_);
}

void Clan::SetLogo(int32_t logo) {
    if (logo == logo_) return;
    logo_ = logo;
    cachedLogo_.reset();
}

Gui::TexturePtr Clan::Logo() const {
    if (cachedLogo_) return cachedLogo_;
    const auto& table = LogoTable();
    // A failed lookup caches nothing, so the next call looks again.
    if (auto it = table.find(logo_); it != table.end()) cachedLogo_ = it->second;
    return cachedLogo_;
}

const std::map<int32_t, Gui::TexturePtr>& Clan::LogoTable() {
    auto& table = Engine::World::Current().Statics<Clan>().logoTable;
    if (table) return *table;
    // Set before the scan, so a missing folder leaves an empty table that is kept and not searched
    // for again.
    table.emplace();
    constexpr const char* kFolder = "ItemsIcons/CatClanIcon/";
    auto& resources = Engine::Resources::Current();
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(resources.dataRoot() / kFolder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    if (error) Engine::Debug::LogError(std::string("[Clan.LogoTable] No logo folder ") + kFolder + ": " + error.message());
    // Directory order is unspecified; sorting ties a logo number to the same file on each run.
    // Names compare by character, so "10" comes before "2", and a new file shifts the numbers of
    // those sorting after it.
    std::sort(names.begin(), names.end());
    int32_t index = 0;
    for (const auto& name : names) {
        const std::string path = kFolder + name;
        const auto doc = resources.LoadJson(path);
        // A file that does not load takes no number: of a, b and c with b failing, a is 0 and c is
        // 1.
        if (!doc || !doc->is_object()) continue;
        auto size = [&doc](const char* key) {
            auto it = doc->find(key);
            return it != doc->end() ? Engine::IntegerOf<int32_t>(*it).value_or(0) : 0;
        };
        Gui::Texture texture{path, size("width"), size("height")};
        table->emplace(index++, std::make_shared<const Gui::Texture>(std::move(texture)));
    }
    return *table;
}

int32_t Clan::MembersCount() const {
    return membersCount_ >= 1 ? membersCount_ : static_cast<int32_t>(members_->size());
}

int32_t Clan::OfficersCount() const {
    if (officersCount_ >= 1) return officersCount_;
    // The fallback counts Role::Admin alone; a ClanLeader is left out.
    int32_t admins = 0;
    for (const auto& m : *members_) {
        if (m && m->ClanRole() == ClanMember::Role::Admin) ++admins;
    }
    return admins;
}

std::vector<std::string> Clan::MemberIds() const {
    std::vector<std::string> ids;
    // A null member or one without an id still gets an empty entry, so positions match the member
    // list.
    for (const auto& m : *members_) ids.push_back(m && m->Id ? *m->Id : std::string());
    return ids;
}

void Clan::ShareMemberLists(MemberList members, MemberList loaded) {
    members_ = std::move(members);
    loaded_ = std::move(loaded);
}

// The pointer is borrowed: it stays valid only while some list or other owner holds the member.
ClanMember* Clan::MemberById(const std::string& playerId) const {
    for (const auto& m : *loaded_) {
        if (m && m->Id && *m->Id == playerId) return m.get();
    }
    return nullptr;
}

int32_t Clan::RoleOf(const std::string& playerId) const {
    const ClanMember* m = MemberById(playerId);
    return m ? static_cast<int32_t>(m->ClanRole()) : -1;
}

int32_t Clan::JoinTimeOf(const std::string& playerId) const {
    const ClanMember* m = MemberById(playerId);
    return m ? m->JoinClanTime() : 0;
}

void Clan::AddMember(const MemberPtr& member) {
    // A default clan has limit 0 and no members, which counts as full (0 == 0), so the limit must
    // be set before members are added.
    if (IsFull()) return;
    members_->push_back(member);
}

void Clan::RemoveMember(const std::string& playerId) {
    auto matches = [&playerId](const MemberPtr& m) { return m && m->Id && *m->Id == playerId; };
    auto it = std::find_if(members_->begin(), members_->end(), matches);
    if (it == members_->end()) return;
    // This may free the member, and playerId is read again below, so it must not refer to the
    // member's own Id unless another owner keeps the member alive.
    members_->erase(it);
    auto loaded = std::find_if(loaded_->begin(), loaded_->end(), matches);
    if (loaded != loaded_->end()) loaded_->erase(loaded);
}

std::string Clan::TypeName(ClanType type) {
    switch (type) {
        case ClanType::Public:
            return Localisation::Localization::Get("key_0084");
        case ClanType::Private:
            return Localisation::Localization::Get("key_0085");
        case ClanType::Invites:
            return Localisation::Localization::Get("key_0106");
        case ClanType::None:
            break;
    }
    return std::string();
}

Engine::Json Clan::ToJsonValue() const {
    Engine::Json invites = Engine::Json::array();
    for (const auto& i : *invites_) invites.push_back(i ? Engine::Json(*i) : Engine::Json(nullptr));
    Engine::Json members = Engine::Json::array();
    for (const auto& m : *members_) {
        // A null member is skipped, whereas a null invite is written as JSON null and keeps its
        // place.
        if (m) members.push_back(m->ToJsonValue());
    }
    Engine::Json requests = Engine::Json::array();
    for (const auto& r : *requests_) requests.push_back(r.ToJsonValue());
    // The two counts go out as the raw fields, not through MembersCount() and OfficersCount(): an
    // unreported count is stored as 0 even when the member list is filled.
    return Engine::Json{{"creator_id", creatorId_},
                        {"currency", currency_},
                        {"id", id_},
                        {"clan_outcoming_requests", std::move(invites)},
                        {"leader_name", leaderName_},
                        {"limit", limit_},
                        {"limit_clan_officers", limitClanOfficers_},
                        {"officers_count", officersCount_},
                        {"members_count", membersCount_},
                        {"logo", logo_},
                        {"logo_hash", nullptr},
                        {"clan_members", std::move(members)},
                        {"name", name_},
                        {"clan_incoming_requests", std::move(requests)},
                        {"salt", 0},
                        {"slogan", slogan_},
                        {"tag", tag_},
                        {"type", static_cast<int32_t>(type_)},
                        {"version", 0},
                        {"scores", clanTrophies_},
                        {"min_rank", minimumRank_},
                        {"leader_message", LeaderMessage},
                        {"country", Country}};
}

}  // namespace Quillory::Clans

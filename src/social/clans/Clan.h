#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Json.h"
#include "platform/ui/Texture.h"
#include "social/clans/ClanMember.h"
#include "social/clans/ClanNotice.h"

namespace Quillory::Clans {

// A clan as the server describes it. The synchronised member list and the loaded member list share
// their member objects; the role and member lookups read only the loaded list.
class Clan {
public:
    enum class ClanType : int32_t { None = 0, Public = 1, Private = 2, Invites = 3 };
    using MemberPtr = std::shared_ptr<ClanMember>;
    using MemberList = std::shared_ptr<std::vector<MemberPtr>>;

    Clan();
    // Parses the numeric id from the id; a text that is no 32-bit decimal number gives 0.
    Clan(std::string id, std::string name, std::string creatorId, int32_t limit, ClanType type);

    const std::string& Id() const { return id_; }
    // Leaves the numeric id as it is.
    void SetId(std::string id) { id_ = std::move(id); }
    int32_t NumericId() const { return numericId_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& CreatorId() const { return creatorId_; }
    void SetCreatorId(std::string id) { creatorId_ = std::move(id); }
    int32_t Limit() const { return limit_; }
    void SetLimit(int32_t limit) { limit_ = limit; }
    ClanType Type() const { return type_; }
    void SetType(ClanType type) { type_ = type; }
    int32_t Currency() const { return currency_; }
    void SetCurrency(int32_t value) { currency_ = value; }
    int32_t SumCurrency() const { return sumCurrency_; }
    void SetSumCurrency(int32_t value) { sumCurrency_ = value; }
    const std::string& LeaderName() const { return leaderName_; }
    void SetLeaderName(std::string name) { leaderName_ = std::move(name); }
    int32_t LimitClanOfficers() const { return limitClanOfficers_; }
    void SetLimitClanOfficers(int32_t value) { limitClanOfficers_ = value; }
    void SetOfficersCount(int32_t value) { officersCount_ = value; }
    void SetMembersCount(int32_t value) { membersCount_ = value; }
    int32_t LogoIndex() const { return logo_; }
    // A new value drops the cached logo texture.
    void SetLogo(int32_t logo);
    // The logo table's texture of the index, cached once found; none for an index beyond the table.
    Gui::TexturePtr Logo() const;
    const std::string& Slogan() const { return slogan_; }
    void SetSlogan(std::string value) { slogan_ = std::move(value); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string value) { tag_ = std::move(value); }
    int32_t Trophies() const { return clanTrophies_; }
    void SetTrophies(int32_t value) { clanTrophies_ = value; }
    int32_t MinimumRank() const { return minimumRank_; }
    void SetMinimumRank(int32_t value) { minimumRank_ = value; }
    bool HasMinimumRank() const { return hasMinimumRank_; }
    void SetHasMinimumRank(bool value) { hasMinimumRank_ = value; }
    // The clans board's region of the clan.
    const std::string& LeaderboardId() const { return Country; }

    std::string LeaderMessage;
    std::string Country;

    // The reported count when it is 1 or more, else counted from the members.
    int32_t MembersCount() const;
    int32_t OfficersCount() const;

    std::vector<MemberPtr>& Members() { return *members_; }
    const std::vector<MemberPtr>& Members() const { return *members_; }
    std::vector<MemberPtr> MembersCopy() const { return *members_; }
    std::vector<std::string> MemberIds() const;
    std::vector<MemberPtr>& LoadedMembers() { return *loaded_; }
    const std::vector<MemberPtr>& LoadedMembers() const { return *loaded_; }
    // The list objects themselves, which the sections copier hands over.
    const MemberList& MembersList() const { return members_; }
    const MemberList& LoadedMembersList() const { return loaded_; }
    void ShareMemberLists(MemberList members, MemberList loaded);

    std::vector<std::optional<std::string>>& Invites() { return *invites_; }
    const std::shared_ptr<std::vector<std::optional<std::string>>>& InvitesList() const { return invites_; }
    void ShareInvites(std::shared_ptr<std::vector<std::optional<std::string>>> list) { invites_ = std::move(list); }
    std::vector<ClanNotice>& Requests() { return *requests_; }
    const std::vector<ClanNotice>& Requests() const { return *requests_; }
    const std::shared_ptr<std::vector<ClanNotice>>& RequestsList() const { return requests_; }
    void ShareRequests(std::shared_ptr<std::vector<ClanNotice>> list) { requests_ = std::move(list); }

    ClanMember* MemberById(const std::string& playerId) const;
    int32_t RoleOf(const std::string& playerId) const;
    int32_t JoinTimeOf(const std::string& playerId) const;
    bool IsCreator(const std::string& playerId) const { return creatorId_ == playerId; }
    // Equality on purpose: a list longer than the limit is not full.
    bool IsFull() const { return static_cast<int64_t>(members_->size()) == limit_; }
    // Refused when the clan is full.
    void AddMember(const MemberPtr& member);
    // Drops the member from the loaded list only when it was in the synchronised one.
    void RemoveMember(const std::string& playerId);

    static std::string TypeName(ClanType type);
    struct Statics {
        std::optional<std::map<int32_t, Gui::TexturePtr>> logoTable;
    };
    // The textures of the folder "ItemsIcons/CatClanIcon/" in its stable (name) order, keyed 0, 1,
    // ...; built at the first use and kept.
    static const std::map<int32_t, Gui::TexturePtr>& LogoTable();
    // The stored form: every keyed field, the currency plain under a zero salt.
    Engine::Json ToJsonValue() const;
    std::string ToJson() const { return ToJsonValue().dump(); }

private:
    std::string creatorId_;
    int32_t currency_ = 0;
    std::string id_;
    std::shared_ptr<std::vector<std::optional<std::string>>> invites_;
    std::string leaderName_;
    int32_t limit_ = 0;
    int32_t limitClanOfficers_ = 0;
    int32_t officersCount_ = 0;
    int32_t membersCount_ = 0;
    int32_t logo_ = 0;
    MemberList members_;
    std::string name_;
    std::shared_ptr<std::vector<ClanNotice>> requests_;
    std::string slogan_;
    std::string tag_;
    ClanType type_ = ClanType::None;
    int32_t clanTrophies_ = 0;
    int32_t minimumRank_ = 0;
    int32_t numericId_ = 0;
    MemberList loaded_;
    bool hasMinimumRank_ = false;
    int32_t sumCurrency_ = 0;
    mutable Gui::TexturePtr cachedLogo_;
};

}  // namespace Quillory::Clans

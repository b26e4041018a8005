/*
 * Overwrites the fields of a held clan record with those of another, keeping the record object
 * itself. Pointers to the target taken before the copy therefore remain valid and show the new
 * values.
 */
#include "social/clans/ClanSectionsCopier.h"

namespace Quillory::Clans {

void ClanSectionsCopier::CopyFrom(const std::shared_ptr<Clan>& source) {
    // Without a source or a target nothing changes, the applied flag included.
    if (!source || !target_) return;
    source_ = source;
    Clan& t = *target_;
    const Clan& s = *source;
    // The numeric id stays the target's: it names the clan in requests already in flight.
    t.SetId(s.Id());
    t.SetName(s.Name());
    t.SetCreatorId(s.CreatorId());
    t.SetLimit(s.Limit());
    t.SetType(s.Type());
    t.SetTag(s.Tag());
    t.SetLimitClanOfficers(s.LimitClanOfficers());
    t.SetOfficersCount(s.OfficersCount());
    t.SetCurrency(s.Currency());
    t.SetSumCurrency(s.SumCurrency());
    t.SetLeaderName(s.LeaderName());
    t.SetMembersCount(s.MembersCount());
    t.SetSlogan(s.Slogan());
    t.LeaderMessage = s.LeaderMessage;
    t.SetTrophies(s.Trophies());
    t.Country = s.Country;
    t.SetMinimumRank(s.MinimumRank());
    t.SetHasMinimumRank(s.HasMinimumRank());
    t.SetLogo(s.LogoIndex());
    t.ShareMemberLists(s.MembersList(), s.LoadedMembersList());
    t.ShareInvites(s.InvitesList());
    t.ShareRequests(s.RequestsList());
    // Set once the last section is in place; it stays true over later calls until SetApplied
    // clears it.
    applied_ = true;
}

}  // namespace Quillory::Clans

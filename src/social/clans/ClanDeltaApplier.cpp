/*
 * Applies a server delta to the held clan in place, so whoever shares that clan object sees the
 * new values. Apply first handles deletion of the whole clan, then runs the listed sections in a
 * fixed order, whatever their order in the list. Besides changing the clan, the sections pass
 * messages and join requests to the chat link and ask the player service for new members. A change
 * of the player's own role is kept for the caller to read after Apply.
 */
#include "social/clans/ClanDeltaApplier.h"

#include <algorithm>
#include <string>

#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/Debug.h"
#include "social/clans/ClanChatLink.h"
#include "social/clans/FullClanParser.h"

namespace Quillory::Clans {

namespace {

const Engine::Json* Find(const Engine::Json& dictionary, const char* key) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? nullptr : &*it;
}

// Strict strings: any other value sets the field empty.
std::string StrictText(const Engine::Json& v) { return v.is_string() ? v.get<std::string>() : std::string(); }

// A missing or unreadable "delta" counts as 0, which means an update in place for members and a
// removal for outgoing invitations.
int32_t DeltaOf(const Engine::Json& entry) { return FullClanParser::IntOf(entry, "delta").value_or(0); }

}  // namespace

void ClanDeltaApplier::Apply(const Engine::Json* dictionary, const std::vector<ClanDataEntity>& sections) {
    // Cleared before any early return, so a role change from an earlier delta is never reported
    // again.
    ownRoleChange_.reset();
    if (!dictionary || !clan_ || !dictionary->is_object()) return;
    const Engine::Json* clan = Find(*dictionary, "clan");
    if (!clan || !clan->is_object()) return;
    // The copy keeps the section pointers and entries used below independent of the caller's
    // document; they stay valid until the next Apply replaces it.
    delta_ = *clan;
    if (const Engine::Json* core = Find(delta_, "clan_core"); core && core->is_object()) {
        // Deletion is checked whether or not Core is listed, and before any section runs. Only
        // this reference is dropped, so other owners keep their clan object. Later calls then stop
        // at the clan_ check above.
        if (FullClanParser::IntOf(*core, "delta") == -1) {
            clan_.reset();
            return;
        }
    }
    // Sections are compared for equality, not as bits: a combined value such as Core | Members, or
    // Full, matches none of them. The caller must list each section as its own element.
    auto has = [&sections](ClanDataEntity s) { return std::find(sections.begin(), sections.end(), s) != sections.end(); };
    if (has(ClanDataEntity::Core)) {
        if (const Engine::Json* core = Find(delta_, "clan_core"); core && core->is_object()) ApplyCore(*core);
    }
    // Runs after the core so that a new "creator_id" is already set when members are compared with
    // the creator. It also has the last word on the member count.
    if (has(ClanDataEntity::Members)) ApplyMembers(Find(delta_, "clan_members"));
    if (has(ClanDataEntity::Messages)) {
        const Engine::Json* messages = Find(delta_, "clan_messages");
        ClanChatLink::ParseMessages(messages && messages->is_object() ? *messages : Engine::Json());
    }
    if (has(ClanDataEntity::OutcomingRequests)) ApplyOutgoing(Find(delta_, "clan_outcoming_requests"));
    if (has(ClanDataEntity::IncomingRequests)) ApplyIncoming(Find(delta_, "clan_incoming_requests"));
}

void ClanDeltaApplier::ApplyCore(const Engine::Json& core) {
    Clans::Clan& c = *clan_;
    // Only keys present in the delta are touched, so an absent key keeps its old value. A text key
    // with a value of the wrong kind is emptied instead, except for the id.
    for (const auto& [key, value] : core.items()) {
        // The init-capture is needed because C++17 does not let a lambda capture a structured
        // binding directly.
        auto integer = [&core, &key = key]() { return FullClanParser::IntOf(core, key); };
        if (key == "id") {
            // An empty id would leave the held clan nameless, as if there were none.
            if (value.is_string() && !value.get_ref<const std::string&>().empty()) c.SetId(value.get<std::string>());
            else Engine::Debug::LogError("[ClanDeltaApplier.Apply] a clan id that is no text is ignored");
        } else if (key == "name") {
            c.SetName(StrictText(value));
        } else if (key == "creator_id") {
            c.SetCreatorId(StrictText(value));
        } else if (key == "leader_name") {
            c.SetLeaderName(StrictText(value));
        } else if (key == "slogan") {
            c.SetSlogan(StrictText(value));
        } else if (key == "tag") {
            c.SetTag(StrictText(value));
        } else if (key == "leader_message") {
            c.LeaderMessage = FullClanParser::TextOf(core, key).value_or("");
        } else if (key == "country") {
            c.Country = FullClanParser::TextOf(core, key).value_or("");
        } else if (key == "min_rank") {
            // A delta naming the minimum rank sets it, whatever the value.
            if (auto v = integer()) c.SetMinimumRank(*v);
            c.SetHasMinimumRank(true);
        } else if (auto v = integer()) {
            // Reached only when the value reads as an integer; otherwise the field keeps its old
            // value. Unknown keys, and "delta" itself, match nothing here and are ignored.
            if (key == "type") c.SetType(static_cast<Clans::Clan::ClanType>(*v));
            else if (key == "limit") c.SetLimit(*v);
            else if (key == "limit_clan_officers") c.SetLimitClanOfficers(*v);
            else if (key == "members_cnt") c.SetMembersCount(*v);
            // Deltas carry the currency plain: no salt is consulted.
            else if (key == "currency") c.SetCurrency(*v);
            else if (key == "sum_currency") c.SetSumCurrency(*v);
            else if (key == "logo") c.SetLogo(*v);
            else if (key == "scores") c.SetTrophies(*v);
        }
    }
}

// A negative delta removes the member, a positive one adds it, and 0 updates a member already
// held; an update for an unknown id does nothing.
void ClanDeltaApplier::ApplyMembers(const Engine::Json* list) {
    Clans::Clan& c = *clan_;
    std::vector<std::string> added;
    if (list && list->is_array()) {
        for (const auto& entry : *list) {
            const auto id = entry.is_object() ? FullClanParser::TextOf(entry, "id") : std::nullopt;
            if (!id) {
                Engine::Debug::LogError("[ClanDeltaApplier.Apply] Member delta entry without \"id\" skipped");
                continue;
            }
            const int32_t delta = DeltaOf(entry);
            if (delta < 0) {
                c.RemoveMember(*id);
            } else if (delta > 0) {
                // Removing first makes a repeated add a replacement: adding a held id again leaves
                // one member with that id, not two.
                c.RemoveMember(*id);
                auto member = std::make_shared<ClanMember>(id, &entry);
                member->IsLeader = c.IsCreator(*id);
                added.push_back(*id);
                c.AddMember(member);
                c.LoadedMembers().push_back(member);
            } else if (ClanMember* member = c.MemberById(*id)) {
                // Read before Parse, which changes this same object.
                const int32_t oldRole = static_cast<int32_t>(member->ClanRole());
                member->Parse(entry);
                member->IsLeader = c.IsCreator(*id);
                const int32_t newRole = static_cast<int32_t>(member->ClanRole());
                // Only an update in place can report a role change; removing and adding the player
                // again does not. If several entries change the role, the last one is kept.
                if (member->IsMe() && oldRole != newRole && oldRole != -1 && newRole != -1) {
                    ownRoleChange_ = RoleChange{oldRole, newRole};
                }
            }
        }
    }
    // New members are requested in one batch after the loop instead of one call per entry.
    if (!added.empty() && Lobby::PlayersInfoService::Exists()) Lobby::PlayersInfoService::Instance().RequestPlayers(added);
    // The count comes from the real list, even when the delta had no usable one. If the core said
    // "members_cnt" 30 but 28 members are held, the result is 28.
    c.SetMembersCount(static_cast<int32_t>(c.Members().size()));
}

void ClanDeltaApplier::ApplyOutgoing(const Engine::Json* list) {
    if (!list || !list->is_array()) return;
    auto& invites = clan_->Invites();
    for (const auto& entry : *list) {
        const auto id = entry.is_object() ? FullClanParser::TextOf(entry, "id") : std::nullopt;
        if (!id) {
            Engine::Debug::LogError("[ClanDeltaApplier.Apply] Invitation delta entry without \"id\" skipped");
            continue;
        }
        auto it = std::find(invites.begin(), invites.end(), std::optional<std::string>(*id));
        // Anything below 1 withdraws the invitation, including an entry without a delta. A
        // positive delta for an id already in the list changes nothing.
        if (DeltaOf(entry) < 1) {
            if (it != invites.end()) invites.erase(it);
        } else if (it == invites.end()) {
            invites.emplace_back(*id);
        }
    }
}

void ClanDeltaApplier::ApplyIncoming(const Engine::Json* list) {
    if (!list || !list->is_array()) return;
    auto& requests = clan_->Requests();
    for (const auto& entry : *list) {
        const bool isObject = entry.is_object();
        const auto id = isObject ? FullClanParser::TextOf(entry, "id") : std::nullopt;
        const auto delta = isObject ? FullClanParser::IntOf(entry, "delta") : std::nullopt;
        // Unlike invitations, a join request needs an explicit delta, so an incomplete entry
        // cannot remove a request by accident.
        if (!id || !delta) {
            Engine::Debug::LogError("[ClanDeltaApplier.Apply] Join-request delta entry without \"id\" or \"delta\" skipped");
            continue;
        }
        auto it = std::find_if(requests.begin(), requests.end(), [&id](const ClanNotice& n) { return n.id == *id; });
        if (*delta < 1) {
            if (it != requests.end()) requests.erase(it);
            // Runs even if the request was not in the list, so the chat is told of the removal
            // either way.
            ClanChatLink::RemoveJoinRequestsFor(*id);
            continue;
        }
        const auto name = FullClanParser::TextOf(entry, "name");
        const auto message = FullClanParser::TextOf(entry, "message");
        if (!name || !message) {
            Engine::Debug::LogError("[ClanDeltaApplier.Apply] Join-request delta entry without \"name\" or \"message\" skipped");
            continue;
        }
        const double time = FullClanParser::RequestTime(entry);
        // A request already held keeps its first name, message and time, and no second notice goes
        // to the chat.
        if (it != requests.end()) continue;
        requests.emplace_back(*id, *name, *message, time);
        ClanChatLink::ParseMessages(ClanChatLink::JoinRequestNotice(*id, *name, *message, time));
    }
}

}  // namespace Quillory::Clans

/*
 * Turns a full clan dictionary into a Clan. Parse hands the dictionary to the subclass's Read,
 * which builds the clan with ParseClan and then fills it through ReadSections; PostParse runs last
 * because it needs the member list. Reading also reaches beyond the returned clan: messages go to
 * the clan chat and unknown members into the shared player infos, so parsing the same dictionary
 * twice repeats those effects.
 */
#include "social/clans/FullClanParser.h"

#include <cmath>

#include "core/collections/DictionaryValues.h"
#include "core/time/HollTime.h"
#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NumberConvert.h"
#include "platform/engine/Text.h"
#include "progress/player/MyPlayerInfo.h"
#include "social/clans/ClanChatLink.h"

namespace Quillory::Clans {

std::shared_ptr<Clan> FullClanParser::Parse(const Engine::Json* dictionary) {
    if (!dictionary || !dictionary->is_object()) return nullptr;
    auto clan = Read(*dictionary);
    // Read may return null for a dictionary without a usable clan; PostParse accepts that, and
    // null goes back to the caller.
    PostParse(clan.get());
    return clan;
}

void FullClanParser::PostParse(Clan* clan) {
    if (!clan) return;
    // Compares the members actually loaded, not "members_cnt". With a limit of 50 and 50 loaded
    // members both lists are emptied; with 49 they stay.
    if (static_cast<int64_t>(clan->Members().size()) == clan->Limit()) {
        clan->Requests().clear();
        clan->Invites().clear();
    }
}

std::optional<std::string> FullClanParser::TextOf(const Engine::Json& dictionary, const std::string& key) {
    auto it = dictionary.find(key);
    // Null and containers count as absent, so callers fall back to their defaults. An empty string
    // is still a value, which is why ParseClan tests the id for emptiness as well.
    if (it == dictionary.end() || it->is_null() || it->is_object() || it->is_array()) return std::nullopt;
    std::string value;
    if (!Core::DictionaryValues::TryConvert(*it, value)) return std::nullopt;
    return value;
}

std::optional<int32_t> FullClanParser::IntOf(const Engine::Json& dictionary, const std::string& key) {
    int32_t value = 0;
    // A missing key and an unconvertible value both give no number, so callers cannot tell them
    // apart.
    if (!Core::DictionaryValues::TryGetConverted(&dictionary, key, value)) return std::nullopt;
    return value;
}

std::shared_ptr<Clan> FullClanParser::ParseClan(const Engine::Json& core) {
    if (!core.is_object()) return nullptr;
    const auto id = TextOf(core, "id");
    // The id is the one required field; each of the others has a default of empty text or 0.
    if (!id || id->empty()) return nullptr;
    auto clan = std::make_shared<Clan>(*id, TextOf(core, "name").value_or(""), TextOf(core, "creator_id").value_or(""),
                                       IntOf(core, "limit").value_or(0),
                                       static_cast<Clan::ClanType>(IntOf(core, "type").value_or(0)));
    const int32_t currency = IntOf(core, "currency").value_or(0);
    // The full forms carry the currency salted; a dictionary without a salt carries it plain.
    const auto salt = core.contains("salt") ? IntOf(core, "salt") : std::nullopt;
    // XOR with the same salt undoes itself: 1007 with salt 7 gives 1000. An unreadable salt is
    // treated like a missing one.
    clan->SetCurrency(salt ? currency ^ *salt : currency);
    clan->SetSlogan(TextOf(core, "slogan").value_or(""));
    clan->SetTag(TextOf(core, "tag").value_or(""));
    clan->SetSumCurrency(IntOf(core, "sum_currency").value_or(0));
    clan->SetMembersCount(IntOf(core, "members_cnt").value_or(0));
    clan->SetLimitClanOfficers(IntOf(core, "limit_clan_officers").value_or(0));
    clan->SetOfficersCount(IntOf(core, "officers_count").value_or(0));
    clan->SetTrophies(IntOf(core, "scores").value_or(0));
    clan->LeaderMessage = TextOf(core, "leader_message").value_or("");
    clan->Country = TextOf(core, "country").value_or("");
    const int32_t minRank = IntOf(core, "min_rank").value_or(0);
    clan->SetMinimumRank(minRank);
    // A rank of 0, also the default for a missing field, means no minimum.
    clan->SetHasMinimumRank(minRank != 0);
    clan->SetLogo(IntOf(core, "logo").value_or(0));
    return clan;
}

void FullClanParser::ReadSections(const Engine::Json& sections, Clan& clan) {
    if (auto it = sections.find("clan_members"); it != sections.end() && it->is_array()) ParseMembers(*it, clan);
    if (auto it = sections.find("clan_incoming_requests"); it != sections.end() && it->is_array()) {
        ParseIncomingRequests(*it, clan);
    }
    if (auto it = sections.find("clan_outcoming_requests"); it != sections.end() && it->is_array()) {
        ParseOutgoingRequests(*it, clan);
    }
    if (auto it = sections.find("clan_messages"); it != sections.end() && it->is_object()) ParseMessages(*it, clan);
}

void FullClanParser::ParseMembers(const Engine::Json& list, Clan& clan) {
    for (const auto& entry : list) {
        if (!entry.is_object()) continue;
        const auto id = TextOf(entry, "id");
        if (!id) {
            Engine::Debug::LogError("[FullClanParser.ParseMembers] Member entry without \"id\" skipped");
            continue;
        }
        auto member = std::make_shared<ClanMember>(id, &entry);
        // Leadership comes from the clan's creator id, so the core must be parsed before the
        // members.
        member->IsLeader = clan.IsCreator(*id);
        // The player's own entry takes nick, rank and trophies from the local profile in place of
        // the values in the reply.
        if (member->IsMe()) {
            member->Nick = Player::MyPlayerInfo::Nickname();
            member->Rank = Player::MyPlayerInfo::Level();
            member->SetTrophiesCount(Player::MyPlayerInfo::Trophies());
        }
        // Must follow the block above, so that a player who leads the clan gives it the local
        // nick.
        if (member->IsLeader) clan.SetLeaderName(member->Nick.value_or(""));
        clan.AddMember(member);
        clan.LoadedMembers().push_back(member);
        if (Lobby::PlayersInfoService::Exists()) {
            auto& infos = Lobby::PlayersInfoService::Instance().Infos;
            // Only ids not yet known are added; info already held for a player is left as it is.
            if (infos.find(*id) == infos.end()) infos.insert_or_assign(*id, member);
        }
    }
}

double FullClanParser::RequestTime(const Engine::Json& entry) {
    const auto text = TextOf(entry, "ctime");
    if (text) {
        if (auto t = ParseTime(*text)) return *t;
    }
    // A missing "ctime" is logged as empty text.
    Engine::Debug::LogWarning(Engine::Format("Could not parse service message body key {0};    full response: {1}",
                                             text.value_or(""), "(See code)"));
    return static_cast<double>(Core::HollTime::UnixNowSeconds());
}

std::optional<double> FullClanParser::ParseTime(std::string_view text) {
    const auto value = Engine::ParseDoubleInvariant(text);
    // "NaN" and "Infinity" read as numbers but would break every time comparison.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

void FullClanParser::ParseIncomingRequests(const Engine::Json& list, Clan& clan) {
    for (const auto& entry : list) {
        if (!entry.is_object()) continue;
        const auto id = TextOf(entry, "id");
        const auto name = TextOf(entry, "name");
        const auto message = TextOf(entry, "message");
        // Read before the check below, so an entry that is then dropped can still log the time
        // warning.
        const double time = RequestTime(entry);
        // Id and message must be present, though the message may be empty; a missing name becomes
        // empty text.
        if (id && message) clan.Requests().emplace_back(*id, name.value_or(""), *message, time);
    }
}

void FullClanParser::ParseOutgoingRequests(const Engine::Json& list, Clan& clan) {
    for (const auto& entry : list) {
        // An entry that is not a string keeps its place as an empty optional, so the list is as
        // long as the one received: ["7", 7] gives "7" and an empty one.
        clan.Invites().push_back(entry.is_string() ? std::optional<std::string>(entry.get<std::string>()) : std::nullopt);
    }
}

// The clan is not touched; the messages go straight to the chat.
void FullClanParser::ParseMessages(const Engine::Json& section, Clan&) { ClanChatLink::ParseMessages(section); }

}  // namespace Quillory::Clans

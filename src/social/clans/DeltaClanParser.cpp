/*
 * Lists which known sections a delta carries by testing for their keys under "clan"; the contents
 * are not read.
 */
#include "social/clans/DeltaClanParser.h"

#include <array>
#include <utility>

namespace Quillory::Clans {

std::vector<ClanDataEntity> DeltaClanParser::Sections(const Engine::Json* dictionary) {
    // This order sets the result's order, whatever the order in the delta.
    static constexpr std::array<std::pair<const char*, ClanDataEntity>, 6> kKeys{{
        {"clan_core", ClanDataEntity::Core},
        {"clan_members", ClanDataEntity::Members},
        {"clan_messages", ClanDataEntity::Messages},
        {"clan_outcoming_requests", ClanDataEntity::OutcomingRequests},
        {"clan_incoming_requests", ClanDataEntity::IncomingRequests},
        {"clan_chests_asks", ClanDataEntity::ChestsAsk},
    }};
    std::vector<ClanDataEntity> sections;
    if (!dictionary || !dictionary->is_object()) return sections;
    auto clan = dictionary->find("clan");
    if (clan == dictionary->end() || !clan->is_object()) return sections;
    // Presence alone counts, even with a null value: a "clan" with "clan_messages" and "clan_core"
    // gives Core, then Messages.
    for (const auto& [key, section] : kKeys) {
        if (clan->contains(key)) sections.push_back(section);
    }
    return sections;
}

}  // namespace Quillory::Clans

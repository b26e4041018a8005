/*
 * Builds a clan from a reply that keeps the core record and the member list under separate keys; a
 * missing member list still yields the clan, while an unusable core yields null.
 */
#include "social/clans/ShortServerClan.h"

namespace Quillory::Clans {

std::shared_ptr<Clan> ShortServerClan::Read(const Engine::Json& dictionary) {
    auto core = dictionary.find("clan_core");
    if (core == dictionary.end() || !core->is_object()) return nullptr;
    auto clan = ParseClan(*core);
    if (!clan) return nullptr;
    if (auto members = dictionary.find("clan_members"); members != dictionary.end() && members->is_array()) {
        ParseMembers(*members, *clan);
    }
    return clan;
}

}  // namespace Quillory::Clans

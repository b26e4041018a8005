/*
 * Unwraps a server reply down to its clan, taking the core fields from "clan_core" and the
 * sections from beside it.
 */
#include "social/clans/FullServerClan.h"

namespace Quillory::Clans {

bool FullServerClan::HoldsClan(const Engine::Json& dictionary) {
    if (!dictionary.is_object()) return false;
    const auto it = dictionary.find("clan");
    if (it == dictionary.end() || !it->is_object()) return false;
    const auto core = it->find("clan_core");
    if (core == it->end() || !core->is_object()) return false;
    // The same id rule as in ParseClan, so true means Read would yield a clan, but without passing
    // messages to the chat.
    const auto id = TextOf(*core, "id");
    return id && !id->empty();
}

std::shared_ptr<Clan> FullServerClan::Read(const Engine::Json& dictionary) {
    auto it = dictionary.find("clan");
    if (it == dictionary.end() || !it->is_object()) return nullptr;
    auto core = it->find("clan_core");
    if (core == it->end() || !core->is_object()) return nullptr;
    auto clan = ParseClan(*core);
    if (clan) ReadSections(*it, *clan);
    return clan;
}

}  // namespace Quillory::Clans

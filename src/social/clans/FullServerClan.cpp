#include "social/clans/FullServerClan.h"

namespace Quillory::Clans {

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

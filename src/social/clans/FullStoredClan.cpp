/*
 * Reads core fields and sections from one and the same top-level dictionary.
 */
#include "social/clans/FullStoredClan.h"

namespace Quillory::Clans {

std::shared_ptr<Clan> FullStoredClan::Read(const Engine::Json& dictionary) {
    auto clan = ParseClan(dictionary);
    if (clan) ReadSections(dictionary, *clan);
    return clan;
}

}  // namespace Quillory::Clans

/*
 * Converts a cat record from a CatItem or from JSON, and back to JSON under the same four short
 * keys. Name, Icon and RankThreshold take no part in this and keep their defaults.
 */
#include "lobby/players/CatShortInfo.h"

#include "net/SocketDataUtils.h"
#include "platform/engine/Debug.h"
#include "progress/items/CatItem.h"

namespace Quillory::Lobby {

CatShortInfo::CatShortInfo(const CatItem& cat)
    : Index(cat.Id()), Level(cat.Level()), Trophies(cat.Trophies()), Rank(cat.Rank()) {}

CatShortInfo::CatShortInfo(const Engine::Json& wire) {
    auto logged = [&](const char* key, int32_t& out) {
        if (!SocketDataUtils::TryGetValue(&wire, key, out)) {
            out = 0;
            Engine::Debug::LogError(std::string("Can't find field ") + key + " in dictionary");
        }
    };
    logged("i", Index);
    logged("t", Trophies);
    // A record holding only "i" and "t" becomes level 1, rank 0, without a log line.
    if (!SocketDataUtils::TryGetValue(&wire, "l", Level)) Level = 1;
    if (!SocketDataUtils::TryGetValue(&wire, "r", Rank)) Rank = 0;
}

Engine::Json CatShortInfo::ToDictionary() const {
    Engine::Json j = Engine::Json::object();
    j["i"] = Index;
    j["l"] = Level;
    j["t"] = Trophies;
    j["r"] = Rank;
    return j;
}

}  // namespace Quillory::Lobby

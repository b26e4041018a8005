#pragma once
#include "social/clans/FullClanParser.h"

namespace Quillory::Clans {

// A server reply: { "clan": { "clan_core": {...}, sections... } }.
class FullServerClan : public FullClanParser {
public:
    // Whether the reply names a clan (a "clan_core" with an id) without reading it.
    static bool HoldsClan(const Engine::Json& dictionary);

protected:
    std::shared_ptr<Clan> Read(const Engine::Json& dictionary) override;
};

}  // namespace Quillory::Clans

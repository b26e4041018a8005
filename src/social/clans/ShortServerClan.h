#pragma once
#include "social/clans/FullClanParser.h"

namespace Quillory::Clans {

// The short form of a clan list: { "clan_core": {...}, "clan_members": [...] }.
class ShortServerClan : public FullClanParser {
protected:
    std::shared_ptr<Clan> Read(const Engine::Json& dictionary) override;
};

}  // namespace Quillory::Clans

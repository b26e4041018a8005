#pragma once
#include "social/clans/FullClanParser.h"

namespace Quillory::Clans {

// A server reply: { "clan": { "clan_core": {...}, sections... } }.
class FullServerClan : public FullClanParser {
protected:
    std::shared_ptr<Clan> Read(const Engine::Json& dictionary) override;
};

}  // namespace Quillory::Clans

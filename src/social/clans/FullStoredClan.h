#pragma once
#include "social/clans/FullClanParser.h"

namespace Quillory::Clans {

// The stored form: the clan's JSON at the top level.
class FullStoredClan : public FullClanParser {
protected:
    std::shared_ptr<Clan> Read(const Engine::Json& dictionary) override;
};

}  // namespace Quillory::Clans

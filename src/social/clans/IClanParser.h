#pragma once
#include <memory>

#include "platform/engine/Json.h"
#include "social/clans/Clan.h"

namespace Quillory::Clans {

// Turns one form of clan dictionary into a clan; parsers keep no state and are made per use.
class IClanParser {
public:
    virtual ~IClanParser() = default;
    virtual std::shared_ptr<Clan> Parse(const Engine::Json* dictionary) = 0;
};

}  // namespace Quillory::Clans

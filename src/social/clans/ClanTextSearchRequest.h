#pragma once
#include <string>

#include "social/clans/ClanListRequestEvents.h"

namespace Quillory::Clans {

// Searches clans by a text (name or id).
class ClanTextSearchRequest : public ClanListRequestEvents<ClanTextSearchRequest> {
public:
    ClanTextSearchRequest();
    void Search(const std::string& text);
};

}  // namespace Quillory::Clans

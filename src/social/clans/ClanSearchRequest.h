#pragma once
#include <string>

#include "social/clans/ClanListRequestEvents.h"

namespace Quillory::Clans {

// Lists the clans the server suggests for a country.
class ClanSearchRequest : public ClanListRequestEvents<ClanSearchRequest> {
public:
    ClanSearchRequest();
    // Without a country (empty) the payload holds only what the socket adds.
    void Request(const std::string& country);
};

}  // namespace Quillory::Clans

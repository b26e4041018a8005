#pragma once
#include <string>

#include "social/party/SquadMemberStatus.h"

namespace Quillory::Party {

// The localisation keys of the member statuses.
class SquadStatusTexts {
public:
    // The status's key; null for a status without one (MatchFounded).
    static const char* Key(SquadMemberStatus status);
    // The translated text, or the status's name when it has no key.
    static std::string Text(SquadMemberStatus status);
};

}  // namespace Quillory::Party

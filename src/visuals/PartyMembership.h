#pragma once

#include <functional>
#include <string>

namespace Quillory {

// Whether a player belongs to the local player's party, as the party answers it (kept by the world;
// unanswered: nobody does). The above-head interface colours such teammates.
struct PartyMembership {
    std::function<bool(const std::string& playerId)> isInLocalParty;
};

}  // namespace Quillory

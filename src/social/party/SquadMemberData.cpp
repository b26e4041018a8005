/*
 * Reserves initial room for the per-member sections, which is no limit on their size, and empties
 * all five together in Clear.
 */
#include "social/party/SquadMemberData.h"

namespace Quillory::Party {

SquadMemberData::SquadMemberData() {
    statuses.reserve(4);
    cats.reserve(4);
    shortMessages.reserve(4);
    catRecommendations.reserve(4);
    modeProposals.reserve(16);
}

void SquadMemberData::Clear() {
    statuses.clear();
    cats.clear();
    shortMessages.clear();
    catRecommendations.clear();
    modeProposals.clear();
}

}  // namespace Quillory::Party

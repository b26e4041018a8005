/*
 * Hands the registry on to PlayerTableItem, the one class registered here.
 */
#include "match/stats/MatchStatsComponents.h"

#include "match/stats/PlayerTableItem.h"

namespace Quillory::Match {

void MatchStatsComponents::Register(Engine::ComponentRegistry& registry) {
    PlayerTableItem::Register(registry);
}

}  // namespace Quillory::Match

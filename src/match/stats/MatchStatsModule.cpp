/*
 * Registers the player table's row class by forwarding the registry to PlayerTableItem.
 */
#include "match/stats/MatchStatsModule.h"

#include "match/stats/PlayerTableItem.h"

namespace Quillory::Match {

void MatchStatsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    PlayerTableItem::Register(registry);
}

}  // namespace Quillory::Match

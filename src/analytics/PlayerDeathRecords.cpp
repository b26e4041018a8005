/*
 * Passes the match's kill and death reports on to the current world's in-battle counters.
 */
#include "analytics/PlayerDeathRecords.h"

#include "analytics/GameModeInBattleAnalytics.h"

namespace Quillory::Analytics {

void PlayerDeathRecords::CountLocalKill() { GameModeInBattleAnalytics::Instance().AddKill(); }

void PlayerDeathRecords::CountDeath(Match::DeathSource source) {
    // Converted by number, so DeathSource must use the same values as KillerKind, such as 3 for
    // MobBoss.
    GameModeInBattleAnalytics::Instance().AddDeath(static_cast<KillerKind>(source));
}

}  // namespace Quillory::Analytics

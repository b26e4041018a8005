/*
 * Passes each season question on to the battle-pass manager, which is looked up again on every
 * call so that no pointer is kept. Without a manager the answers are false, 0 or an empty string.
 */
#include "progression/battlepass/BattlePassSeasonService.h"

#include "progression/battlepass/BattlePassManager.h"

namespace Quillory {

bool BattlePassSeasonService::HasSeason() {
    auto* m = BattlePassManager::Instance();
    // A manager may exist without a season, so both are checked.
    return m && m->Season();
}
bool BattlePassSeasonService::IsSeasonStarted() {
    auto* m = BattlePassManager::Instance();
    return m && m->IsSeasonStarted();
}
int64_t BattlePassSeasonService::StartTime() {
    auto* m = BattlePassManager::Instance();
    return m ? m->StartTime() : 0;
}
int32_t BattlePassSeasonService::SeasonNumber() {
    auto* m = BattlePassManager::Instance();
    return m ? m->SeasonNumber() : 0;
}
std::string BattlePassSeasonService::SeasonName() {
    auto* m = BattlePassManager::Instance();
    return m ? m->SeasonName().value_or("") : std::string();
}
// The three events are reached through static calls, so listeners can subscribe without a manager
// instance.
Engine::Event<>& BattlePassSeasonService::SeasonStarted() { return BattlePassManager::SeasonStarted(); }
Engine::Event<>& BattlePassSeasonService::SeasonEnded() { return BattlePassManager::SeasonEnded(); }
Engine::Event<>& BattlePassSeasonService::SeasonChanged() { return BattlePassManager::SeasonChanged(); }

}  // namespace Quillory

/*
 * Translates raw command numbers into readable names and tells whether a number belongs to a
 * listed command. Both lookups walk the same constant table from the top, so they agree on which
 * commands exist. Nothing here changes at run time, and no call order is needed.
 */
#include "progress/slots/base/ProgressCommand.h"

#include <utility>

namespace Quillory {

namespace {
using C = ProgressCommand;
// A new enumerator needs a row here as well: without one, ProgressCommandName gives only its
// digits and IsProgressCommand answers false. The order of the rows has no meaning unless two
// enumerators share a value, in which case the first row supplies the name.
constexpr std::pair<C, const char*> kNames[] = {
    {C::SetNick, "SetNick"},
    {C::AddItemConsumable, "AddItemConsumable"},
    {C::RemoveItemConsumable, "RemoveItemConsumable"},
    {C::AddItemSingle, "AddItemSingle"},
    {C::RemoveItemSingle, "RemoveItemSingle"},
    {C::EquipAbility, "EquipAbility"},
    {C::UnequipAbilty, "UnequipAbilty"},
    {C::SetNewChestHistory, "SetNewChestHistory"},
    {C::AddCurrency, "AddCurrency"},
    {C::UpdatePlayerStatistic, "UpdatePlayerStatistic"},
    {C::AddTrophy, "AddTrophy"},
    {C::RemoveTrophy, "RemoveTrophy"},
    {C::MarkRewardObtained, "MarkRewardObtained"},
    {C::ClearObtainedRewards, "ClearObtainedRewards"},
    {C::SetSeasonId, "SetSeasonId"},
    {C::SetMaxTrophiesOverall, "SetMaxTrophiesOverall"},
    {C::SetCurrentSeasonMaxTrophies, "SetCurrentSeasonMaxTrophies"},
    {C::SetUnobtainedRewards, "SetUnobtainedRewards"},
    {C::BattlePassGiveReward, "BattlePassGiveReward"},
    {C::BattlePassStartSeason, "BattlePassStartSeason"},
    {C::BattlePassEndSeason, "BattlePassEndSeason"},
    {C::BattlePassBuyPremiumAccess, "BattlePassBuyPremiumAccess"},
    {C::BattlePassFakeEndSeason, "BattlePassFakeEndSeason"},
    {C::BattlePassMarkEndSeason, "BattlePassMarkEndSeason"},
    {C::TapRewardsUpdate, "TapRewardsUpdate"},
    {C::MarkersUpdate, "MarkersUpdate"},
    {C::MarkersRemove, "MarkersRemove"},
    {C::GameModesRotationUpdate, "GameModesRotationUpdate"},
    {C::UpdateCurrentTasks, "UpdateCurrentTasks"},
    {C::UpdateSaveDayDailyTasks, "UpdateSaveDayDailyTasks"},
    {C::RefreshDailyTask, "RefreshDailyTask"},
    {C::ClearUsedQuests, "ClearUsedQuests"},
    {C::GameTaskChangeProgress, "GameTaskChangeProgress"},
    {C::GameTaskCompleted, "GameTaskCompleted"},
    {C::GameTaskRewarded, "GameTaskRewarded"},
    {C::GameTaskChangeInfoInBattle, "GameTaskChangeInfoInBattle"},
    {C::GameTaskReset, "GameTaskReset"},
    {C::UpdateCurrentDailyGifts, "UpdateCurrentDailyGifts"},
    {C::UpdateOpenedDailyGifts, "UpdateOpenedDailyGifts"},
    {C::UpdateCurrentBonusGifts, "UpdateCurrentBonusGifts"},
    {C::GameTaskAddValueStorage, "GameTaskAddValueStorage"},
    {C::GameTaskRemoveValueStorage, "GameTaskRemoveValueStorage"},
    {C::GameTaskClearStorage, "GameTaskClearStorage"},
    {C::GameTaskUpdateSettings, "GameTaskUpdateSettings"},
    {C::SetOffers, "SetOffers"},
    {C::SetCalendaryContextOffersQueue, "SetCalendaryContextOffersQueue"},
    {C::SetCalendaryCompletedConditions, "SetCalendaryCompletedConditions"},
    {C::SetDailySlotUpdatedTime, "SetDailySlotUpdatedTime"},
    {C::Snapshot, "Snapshot"},
    {C::UpdateLevel, "UpdateLevel"},
    {C::UpdateExperience, "UpdateExperience"},
    {C::SpendCurrency, "SpendCurrency"},
    {C::SetAvatarIndex, "SetAvatarIndex"},
    {C::UpdateUtilityDictionaryValue, "UpdateUtilityDictionaryValue"},
    {C::UpdateUtilityIds, "UpdateUtilityIds"},
    {C::TutorialComplete, "TutorialComplete"},
    {C::SaveTrophyRoadSerializedSeasonData, "SaveTrophyRoadSerializedSeasonData"},
    {C::EmptyCommand, "EmptyCommand"},
    {C::AnalyticsProgress, "AnalyticsProgress"},
};
}  // namespace

// Falls back to the decimal text for a number with no row, so the caller gets printable text for
// whatever number comes in. If 9000 has no row, the result is "9000".
std::string ProgressCommandName(int64_t number) {
    for (const auto& [c, name] : kNames) {
        // The enumerator is widened to int64_t, not the number narrowed to the enum, so a number
        // too large for the enum's own type cannot wrap round and match a wrong row.
        if (static_cast<int64_t>(c) == number) return name;
    }
    return std::to_string(number);
}

// Tests membership in kNames, not the range of the enum, so a gap between two enumerator values is
// answered with false.
bool IsProgressCommand(int64_t number) {
    for (const auto& [c, name] : kNames) {
        if (static_cast<int64_t>(c) == number) return true;
    }
    return false;
}

}  // namespace Quillory

/*
 * Fixes the numbers by which slot changes are named to the server. The lookups take 64-bit
 * numbers, so a wider value can be tested before it is narrowed to the enum.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Quillory {

// The number of a progress command, shared with the server; travels as "id".
enum class ProgressCommand : int32_t {
    // Numbering starts at 1, so a zero-initialized ProgressCommand matches no enumerator.
    SetNick = 1,
    AddItemConsumable = 2,
    RemoveItemConsumable = 3,
    AddItemSingle = 4,
    RemoveItemSingle = 5,
    EquipAbility = 6,
    UnequipAbilty = 7,
    SetNewChestHistory = 8,
    // The numbers have gaps, here from 8 to 10. An enumerator added without a number takes the
    // previous one plus 1, so each is written out.
    AddCurrency = 10,
    UpdatePlayerStatistic = 11,
    AddTrophy = 12,
    RemoveTrophy = 13,
    MarkRewardObtained = 14,
    ClearObtainedRewards = 15,
    SetSeasonId = 16,
    SetMaxTrophiesOverall = 17,
    SetCurrentSeasonMaxTrophies = 18,
    SetUnobtainedRewards = 19,
    BattlePassGiveReward = 20,
    BattlePassStartSeason = 21,
    BattlePassEndSeason = 22,
    BattlePassBuyPremiumAccess = 23,
    BattlePassFakeEndSeason = 24,
    BattlePassMarkEndSeason = 25,
    TapRewardsUpdate = 26,
    MarkersUpdate = 27,
    MarkersRemove = 28,
    GameModesRotationUpdate = 29,
    UpdateCurrentTasks = 30,
    UpdateSaveDayDailyTasks = 31,
    RefreshDailyTask = 32,
    ClearUsedQuests = 33,
    GameTaskChangeProgress = 34,
    GameTaskCompleted = 35,
    GameTaskRewarded = 36,
    GameTaskChangeInfoInBattle = 37,
    GameTaskReset = 38,
    UpdateCurrentDailyGifts = 39,
    UpdateOpenedDailyGifts = 40,
    UpdateCurrentBonusGifts = 41,
    GameTaskAddValueStorage = 42,
    GameTaskRemoveValueStorage = 43,
    GameTaskClearStorage = 44,
    GameTaskUpdateSettings = 45,
    SetOffers = 46,
    SetCalendaryContextOffersQueue = 47,
    SetCalendaryCompletedConditions = 48,
    SetDailySlotUpdatedTime = 49,
    Snapshot = 63,
    UpdateLevel = 64,
    UpdateExperience = 65,
    SpendCurrency = 66,
    SetAvatarIndex = 67,
    // Sent by UtilityValues with a payload of change kind, key and value, such as
    // {"1":{"3":value}} for an add under ShopTakenGifts.
    UpdateUtilityDictionaryValue = 68,
    // Its payload holds the change kind and the id as text: {"2":"42"} reports that id 42 was
    // removed.
    UpdateUtilityIds = 69,
    TutorialComplete = 80,
    SaveTrophyRoadSerializedSeasonData = 81,
    EmptyCommand = 106,
    AnalyticsProgress = 777,
};

// The enumerator's name, or the decimal number for a value without one.
std::string ProgressCommandName(int64_t number);
// True for the numbers that name a command.
bool IsProgressCommand(int64_t number);

}  // namespace Quillory

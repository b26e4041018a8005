/*
 * Names the kinds of action a task can count and ties each number to its text.
 * GameTaskActionSettings reads the type from a document in either form, the factory derives start
 * conditions from it, and GameTaskActionItem uses it to choose the statistic it follows. The enum
 * and the name table must change together, entry for entry.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "progress/data/EnumText.h"

namespace Quillory {

// What a task action counts. The four cups names are written with a Cyrillic capital Es, and the
// guided move action with its odd spelling: the quests document and the logs use them so.
enum class GameTaskActionType : int32_t {
    // Documents may store these numbers, so a value once given must keep its meaning: a document
    // with 5 selects EndMatch, and renumbering would silently turn it into another action. A new
    // action takes an unused number.
    None = 0,
    Test = 1,
    KillPlayer = 2,
    DamagePlayer = 3,
    GetDamagePlayer = 4,
    EndMatch = 5,
    CollectPickable = 6,
    ObtainItem = 7,
    UpgradeLevelItem = 8,
    UpgradeRankItem = 9,
    // A Latin C here would make a different identifier, and the code that uses the present name
    // would not compile. In the table's text it would compile but be a different string, so a
    // lookup by the present name would miss.
    UpgradeСupsItem = 10,
    ReachLevelItem = 11,
    ReachRankItem = 12,
    ReachСupsItem = 13,
    UseAbility = 14,
    OpenChest = 15,
    CompleteTasks = 16,
    UpgradeCatLevelItem = 17,
    UpgradeCatСupsItem = 18,
    ReachCatLevelItem = 19,
    ReachCatСupsItem = 20,
    EnterMatch = 21,
    StartGame = 22,
    StartRound = 23,
    KillMob = 24,
    Wait = 25,
    MoveToTageedObject = 26,
    ClickButton = 27,
    WaitFirstSpawn = 28,
    CollectTrophyRoadReward = 29,
    TryUpgradeCat = 30,
    TrySelectNewCat = 31,
    SelectAnotherCat = 32,
    TakeShopGift = 33,
    Authenticate = 34,
    HealUp = 35,
    GetTarget = 36,
    GetTargetOrKillMob = 37,
    ActivateTrap = 38,
    Resurrection = 39,
    ChangeSlide = 40,
    AddFriends = 41,
    GiveDailyGift = 42,
};

// Specializes the EnumNames template, so code that is generic over enums can find this one's names
// at compile time.
template <>
struct EnumNames<GameTaskActionType> {
    // The size is written out: 43 pairs for the values 0 to 42. An extra pair fails to compile,
    // but a missing one compiles and leaves a last pair of None with an empty text, so change the
    // size together with the list.
    static constexpr std::array<std::pair<GameTaskActionType, std::string_view>, 43> values{{
        {GameTaskActionType::None, "None"},
        {GameTaskActionType::Test, "Test"},
        {GameTaskActionType::KillPlayer, "KillPlayer"},
        {GameTaskActionType::DamagePlayer, "DamagePlayer"},
        {GameTaskActionType::GetDamagePlayer, "GetDamagePlayer"},
        {GameTaskActionType::EndMatch, "EndMatch"},
        {GameTaskActionType::CollectPickable, "CollectPickable"},
        {GameTaskActionType::ObtainItem, "ObtainItem"},
        {GameTaskActionType::UpgradeLevelItem, "UpgradeLevelItem"},
        {GameTaskActionType::UpgradeRankItem, "UpgradeRankItem"},
        {GameTaskActionType::UpgradeСupsItem, "UpgradeСupsItem"},
        {GameTaskActionType::ReachLevelItem, "ReachLevelItem"},
        {GameTaskActionType::ReachRankItem, "ReachRankItem"},
        {GameTaskActionType::ReachСupsItem, "ReachСupsItem"},
        {GameTaskActionType::UseAbility, "UseAbility"},
        {GameTaskActionType::OpenChest, "OpenChest"},
        {GameTaskActionType::CompleteTasks, "CompleteTasks"},
        {GameTaskActionType::UpgradeCatLevelItem, "UpgradeCatLevelItem"},
        {GameTaskActionType::UpgradeCatСupsItem, "UpgradeCatСupsItem"},
        {GameTaskActionType::ReachCatLevelItem, "ReachCatLevelItem"},
        {GameTaskActionType::ReachCatСupsItem, "ReachCatСupsItem"},
        {GameTaskActionType::EnterMatch, "EnterMatch"},
        {GameTaskActionType::StartGame, "StartGame"},
        {GameTaskActionType::StartRound, "StartRound"},
        {GameTaskActionType::KillMob, "KillMob"},
        {GameTaskActionType::Wait, "Wait"},
        {GameTaskActionType::MoveToTageedObject, "MoveToTageedObject"},
        {GameTaskActionType::ClickButton, "ClickButton"},
        {GameTaskActionType::WaitFirstSpawn, "WaitFirstSpawn"},
        {GameTaskActionType::CollectTrophyRoadReward, "CollectTrophyRoadReward"},
        {GameTaskActionType::TryUpgradeCat, "TryUpgradeCat"},
        {GameTaskActionType::TrySelectNewCat, "TrySelectNewCat"},
        {GameTaskActionType::SelectAnotherCat, "SelectAnotherCat"},
        {GameTaskActionType::TakeShopGift, "TakeShopGift"},
        {GameTaskActionType::Authenticate, "Authenticate"},
        {GameTaskActionType::HealUp, "HealUp"},
        {GameTaskActionType::GetTarget, "GetTarget"},
        {GameTaskActionType::GetTargetOrKillMob, "GetTargetOrKillMob"},
        {GameTaskActionType::ActivateTrap, "ActivateTrap"},
        {GameTaskActionType::Resurrection, "Resurrection"},
        {GameTaskActionType::ChangeSlide, "ChangeSlide"},
        {GameTaskActionType::AddFriends, "AddFriends"},
        {GameTaskActionType::GiveDailyGift, "GiveDailyGift"},
    }};
};

}  // namespace Quillory

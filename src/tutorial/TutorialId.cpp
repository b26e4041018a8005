/*
 * Translates the tutorial enumerations to text and back. Each enumeration has one table that
 * serves both directions, so an enumerator without a row would be written as a number and not be
 * found by name.
 */
#include "tutorial/TutorialId.h"

#include <utility>

namespace Quillory {

namespace {

// Searched by value, never indexed, so the rows need not follow the stored numbers: AccountLogin,
// 11, stands before FirstGoBattle, 5.
constexpr std::pair<TutorialId, const char*> kIds[] = {
    {TutorialId::None, "None"},
    {TutorialId::Test, "Test"},
    {TutorialId::FirstSteps, "FirstSteps"},
    {TutorialId::EnterName, "EnterName"},
    {TutorialId::TrainingBattle, "TrainingBattle"},
    {TutorialId::AccountLogin, "AccountLogin"},
    {TutorialId::FirstGoBattle, "FirstGoBattle"},
    {TutorialId::FirstTrophyReward, "FirstTrophyReward"},
    {TutorialId::CatTrophyReward, "CatTrophyReward"},
    {TutorialId::UpgradeCat, "UpgradeCat"},
    {TutorialId::SelectNewCat, "SelectNewCat"},
    {TutorialId::TakeShopGift, "TakeShopGift"},
    {TutorialId::ModesTrophyReward, "ModesTrophyReward"},
    {TutorialId::SelectModes, "SelectModes"},
};

constexpr std::pair<TutorialStartTriggerType, const char*> kTriggers[] = {
    {TutorialStartTriggerType::None, "None"},
    {TutorialStartTriggerType::Test, "Test"},
    {TutorialStartTriggerType::TryLoadLobby, "TryLoadLobby"},
    {TutorialStartTriggerType::LobbyLoaded, "LobbyLoaded"},
};

template <class E, size_t N>
std::string NameOf(const std::pair<E, const char*> (&table)[N], E value) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    // Configuration numbers are cast to the enumeration as they come, so a value such as 99 can
    // get here and is written as "99".
    return std::to_string(static_cast<int32_t>(value));
}

// The match is exact, including case, and found is set on both paths, so the caller's initial
// value does not matter.
template <class E, size_t N>
E ValueOf(const std::pair<E, const char*> (&table)[N], const std::string& name, bool& found) {
    for (const auto& [v, n] : table) {
        if (name == n) {
            found = true;
            return v;
        }
    }
    found = false;
    // The zero value is None in both enumerations, and the text "None" gives it too; only found
    // tells the two cases apart.
    return E{};
}

}  // namespace

std::string TutorialIdName(TutorialId id) { return NameOf(kIds, id); }
TutorialId TutorialIdFromName(const std::string& name, bool& found) { return ValueOf(kIds, name, found); }
std::string TutorialStartTriggerTypeName(TutorialStartTriggerType type) { return NameOf(kTriggers, type); }
TutorialStartTriggerType TutorialStartTriggerTypeFromName(const std::string& name, bool& found) {
    return ValueOf(kTriggers, name, found);
}

}  // namespace Quillory

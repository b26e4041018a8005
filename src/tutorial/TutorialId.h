#pragma once
#include <cstdint>
#include <string>

namespace Quillory {

// The stored values are not in declaration order: AccountLogin is 11.
enum class TutorialId : int32_t {
    None = 0,
    Test = 1,
    FirstSteps = 2,
    EnterName = 3,
    TrainingBattle = 4,
    AccountLogin = 11,
    FirstGoBattle = 5,
    FirstTrophyReward = 6,
    CatTrophyReward = 7,
    UpgradeCat = 8,
    SelectNewCat = 9,
    TakeShopGift = 10,
    ModesTrophyReward = 12,
    SelectModes = 13,
};

// The enumerator's name; the number as text for a value outside the enumeration.
std::string TutorialIdName(TutorialId id);
// None for a name that is no enumerator.
TutorialId TutorialIdFromName(const std::string& name, bool& found);

enum class TutorialStartTriggerType : int32_t { None = 0, Test = 1, TryLoadLobby = 2, LobbyLoaded = 3 };

std::string TutorialStartTriggerTypeName(TutorialStartTriggerType type);
TutorialStartTriggerType TutorialStartTriggerTypeFromName(const std::string& name, bool& found);

}  // namespace Quillory

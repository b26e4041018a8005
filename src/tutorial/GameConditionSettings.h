#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Json.h"

namespace Quillory {

enum class GameConditionType : int32_t {
    None = 0,
    Test = 1,
    LobbyLoaded = 2,
    HasTrophyRoadRewards = 3,
    HasTrophyRoadCatRewards = 4,
    CanUpgradeAnyCat = 5,
    HasNewCat = 6,
    HasShopGift = 7,
    HasTrophyRoadModesReward = 8,
    HasNewModes = 9,
};

std::string GameConditionTypeName(GameConditionType type);

// One condition of a tutorial's configuration entry. RequiredValue only shows in the text form.
struct GameConditionSettings {
    GameConditionType Type = GameConditionType::None;
    int32_t RequiredValue = 0;
};

// Type as its number or its name; an unknown name or a mistyped member leaves the default.
void from_json(const Engine::Json& j, GameConditionSettings& s);

}  // namespace Quillory

#pragma once
#include <cstdint>

namespace Quillory::Match {

// The ids of the game modes. The mode selection itself belongs to the game modes; the match
// networking only reads which one is current.
enum class GameMode : int32_t {
    None = 0,
    TeamDeathmatch = 1,
    Deathmatch = 2,
    GemsGrab = 3,
    BattleRoyale = 4,
    BattleRoyaleTest = 5,
    FirstStepsTutorial = 6,
    BattleRoyaleTraining = 7,
};

// The mode's name as analytics and logs write it; empty for a value outside the enumeration.
constexpr const char* GameModeName(GameMode m) {
    switch (m) {
        case GameMode::None: return "None";
        case GameMode::TeamDeathmatch: return "TeamDeathmatch";
        case GameMode::Deathmatch: return "Deathmatch";
        case GameMode::GemsGrab: return "GemsGrab";
        case GameMode::BattleRoyale: return "BattleRoyale";
        case GameMode::BattleRoyaleTest: return "BattleRoyaleTest";
        case GameMode::FirstStepsTutorial: return "FirstStepsTutorial";
        case GameMode::BattleRoyaleTraining: return "BattleRoyaleTraining";
    }
    return "";
}

constexpr bool IsBattleRoyaleFamily(GameMode m) {
    return m == GameMode::BattleRoyale || m == GameMode::BattleRoyaleTraining;
}

constexpr bool IsTraining(GameMode m) {
    return m == GameMode::FirstStepsTutorial || m == GameMode::BattleRoyaleTraining;
}

}  // namespace Quillory::Match

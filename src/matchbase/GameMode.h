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

constexpr bool IsBattleRoyaleFamily(GameMode m) {
    return m == GameMode::BattleRoyale || m == GameMode::BattleRoyaleTraining;
}

constexpr bool IsTraining(GameMode m) {
    return m == GameMode::FirstStepsTutorial || m == GameMode::BattleRoyaleTraining;
}

}  // namespace Quillory::Match

/*
 * Chooses the bot controller kind for a game mode, in a form usable at compile time.
 */
#pragma once
#include <cstdint>

#include "matchbase/GameMode.h"

namespace Quillory::Match {

// Which bot AI controller a mode's bots get.
enum class BotControllerKind : int32_t { Base = 0, GemsGrab = 1, BattleRoyale = 2, Tutorial = 3 };

constexpr BotControllerKind BotControllerFor(GameMode mode) {
    switch (mode) {
        case GameMode::GemsGrab:
            return BotControllerKind::GemsGrab;
        // The training mode shares the battle royale controller.
        case GameMode::BattleRoyale:
        case GameMode::BattleRoyaleTraining:
            return BotControllerKind::BattleRoyale;
        case GameMode::FirstStepsTutorial:
            return BotControllerKind::Tutorial;
        // Unlisted modes land here, among them GameMode::None, which PlayerConfigurator passes
        // when it has no currentMode link.
        default:
            return BotControllerKind::Base;
    }
}

}  // namespace Quillory::Match

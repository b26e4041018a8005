/*
 * Adds one progress step each time the battle-royale controller reports the local player as
 * placed.
 */
#include "tutorial/GameTaskActionWaitFirstSpawn.h"

#include "modes/BattleRoyaleGameModeController.h"

namespace Quillory {

void GameTaskActionWaitFirstSpawn::Subscribe() {
    Unlisten();
    Listen(Modes::BattleRoyaleGameModeController::BrS().LocalPlayerPlaced, [this] { AddProgress(1); });
}

}  // namespace Quillory

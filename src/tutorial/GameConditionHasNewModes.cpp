/*
 * Passes the question to the mode slots controller and re-checks on its new-modes event;
 * IsFulfilled reads the answer afresh at every call.
 */
#include "tutorial/GameConditionHasNewModes.h"

#include "modes/rotation/GameModeSlotsController.h"

namespace Quillory {

bool GameConditionHasNewModes::IsFulfilled() const {
    return GameModesSelection::GameModeSlotsController::Instance().HasNewModes();
}

void GameConditionHasNewModes::StartWatching() {
    StopListening();
    Listen(GameModesSelection::GameModeSlotsController::NewModesChanged(), [this] { Check(); });
}

}  // namespace Quillory

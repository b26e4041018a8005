#include "modes/MatchModeState.h"

#include "match/scene/GameController.h"

namespace Quillory::Modes {

// The players by team stay neutral: no duo bot is given a teammate by the mode.
bool MatchModeState::MatchControllerExists() { return Match::GameController::Instance() != nullptr; }

}  // namespace Quillory::Modes

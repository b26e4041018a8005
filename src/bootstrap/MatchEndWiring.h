#pragma once

#include <cstdint>

#include "match/stats/PlayerStatistics.h"
#include "modes/BaseGameModeController.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Bootstrap {

void WireMatchEnd();
// The match's reward and then its result screen under the parent (the in-match interface): what
// the battle-royale display's end-of-match routine opens. Throws when the screen cannot be made.
void OpenMatchResult(Engine::Transform* parent, Quillory::Match::MatchResult result, int32_t place,
                     int32_t playersPerTeam);
// A match end without the battle-royale display: after the banner's pause, the reward and the
// result screen for the local player's place in the scores (logged, and the lobby loaded, when it
// has none).
void StartMatchResult(Quillory::Match::MatchResult result, int32_t winningTeam, int32_t teamSize,
                      const Quillory::Modes::BaseGameModeController::ScoreTable& scores);

}  // namespace Bootstrap

/*
 * Builds one step around the end of a match, with a condition that force-completes the tutorial
 * and a hint at the battle button.
 */
#include "tutorial/FirstGoBattleTutorial.h"

#include <memory>
#include <vector>

#include "match/stats/PlayerStatistics.h"
#include "tutorial/LobbyTutorialActions.h"

namespace Quillory {

using namespace LobbyTutorialActions;

void FirstGoBattleTutorial::BuildSteps() {
    using T = GameTaskActionType;
    if (auto* step = AddStep(Make(T::EndMatch), "EndMatch")) {
        step->AddAction(ForceCompleteWhen(TutorialId::FirstGoBattle, [] {
            // A single ranked battle is enough to meet the condition.
            return Match::PlayerStatistics::Get(Match::PlayerStatistics::RankedBattles) > 0;
        }));
        step->AddAction(Hint("GoBattle", "BattleButton", "LobbyMainSlide", "key_0021"));
    }
}

}  // namespace Quillory

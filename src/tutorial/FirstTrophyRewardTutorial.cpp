/*
 * Defines a tutorial of one step, which completes when a reward is collected and carries a hint
 * action.
 */
#include "tutorial/FirstTrophyRewardTutorial.h"

#include <memory>
#include <vector>

#include "tutorial/LobbyTutorialActions.h"

namespace Quillory {

using namespace LobbyTutorialActions;

// If AddStep returns null, no hint is added.
void FirstTrophyRewardTutorial::BuildSteps() {
    using T = GameTaskActionType;
    if (auto* step = AddStep(Make(T::CollectTrophyRoadReward), "CollectTrophyRoadReward"))
        step->AddAction(Hint("TrophyRoad", "TrophyRoadButton", "LobbyMainSlide", "key_0022"));
}

}  // namespace Quillory

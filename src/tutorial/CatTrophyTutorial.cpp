/*
 * Builds one step around obtaining a cat item and hangs three actions on it, only when AddStep
 * returns a step.
 */
#include "tutorial/CatTrophyTutorial.h"

#include <memory>
#include <vector>

#include "tutorial/CompleteTutorialsStepAction.h"
#include "tutorial/LobbyTutorialActions.h"

namespace Quillory {

using namespace LobbyTutorialActions;

void CatTrophyTutorial::BuildSteps() {
    using T = GameTaskActionType;
    if (auto* step = AddStep(Make(T::ObtainItem, {}, ItemType::Cat), "CatTrophyCompleted")) {
        // The condition is strict: one owned cat does not meet it, two do.
        step->AddAction(ForceCompleteWhen(TutorialId::CatTrophyReward, [] { return OwnedCats() > 1; }));
        step->AddAction(std::make_unique<CompleteTutorialsStepAction>(std::vector<TutorialId>{TutorialId::FirstTrophyReward}));
        step->AddAction(Hint("TrophyRoad", "TrophyRoadButton", "LobbyMainSlide", "key_0026"));
    }
}

}  // namespace Quillory

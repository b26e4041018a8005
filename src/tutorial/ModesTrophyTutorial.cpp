#include "tutorial/ModesTrophyTutorial.h"

#include <memory>
#include <vector>

#include "progress/inventory/InventoryManager.h"
#include "progress/items/InventoryItem.h"
#include "tutorial/LobbyTutorialActions.h"
#include "tutorial/TutorialSystem.h"

namespace Quillory {

using namespace LobbyTutorialActions;

void ModesTrophyTutorial::BuildSteps() {
    using T = GameTaskActionType;
    // Built for a player who owns the modes item already: asks to end the two modes tutorials,
    // which completes nothing as none has started yet.
    if (const auto item = InventoryManager::Instance().GetById(kModesItem); item && item->Params() &&
                                                                          InventoryManager::Instance().IsOwned(*item->Params())) {
        if (auto* system = TutorialSystem::Instance()) {
            system->CompleteTutorial(TutorialId::ModesTrophyReward);
            system->CompleteTutorial(TutorialId::SelectModes);
        }
    }
    if (auto* step = AddStep(Make(T::ObtainItem, {}, ItemType::Player, kModesItem), "ModesTrophyCompleted"))
        step->AddAction(Hint("TrophyRoad", "TrophyRoadButton", "LobbyMainSlide", "key_0806"));
}

}  // namespace Quillory

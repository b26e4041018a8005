/*
 * Builds a single step that is completed by a click on SelectModeButton, with a hint pointing at
 * that same button meanwhile.
 */
#include "tutorial/SelectModesTutorial.h"

#include <memory>
#include <vector>

#include "tutorial/LobbyTutorialActions.h"

namespace Quillory {

using namespace LobbyTutorialActions;

void SelectModesTutorial::BuildSteps() {
    using T = GameTaskActionType;
    if (auto* step = AddStep(Make(T::ClickButton, "SelectModeButton"), "ModesSelected"))
        step->AddAction(Hint("GoBattle", "SelectModeButton", "LobbyMainSlide", "key_0833"));
}

}  // namespace Quillory

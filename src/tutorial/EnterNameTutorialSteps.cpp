/*
 * Builds one step that waits for a click on the submit button and has an action that opens the
 * name screen, added only when AddStep returns a step.
 */
#include "tutorial/EnterNameTutorialSteps.h"

#include <memory>
#include <vector>

#include "tutorial/LobbyTutorialActions.h"
#include "tutorial/TutorialEnterName.h"

namespace Quillory {

using namespace LobbyTutorialActions;

void EnterNameTutorialSteps::BuildSteps() {
    using T = GameTaskActionType;
    if (auto* step = AddStep(Make(T::ClickButton, "tutor_submit_name_btn"), "NameSubmited"))
        step->AddAction(std::make_unique<TutorialStepActionHandler>([] { TutorialEnterName::Show(); }));
}

}  // namespace Quillory

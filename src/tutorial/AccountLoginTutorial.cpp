/*
 * Builds a one-step tutorial that puts the sign-in screen under the lobby and waits for a button
 * click, or completes early through the Authenticate action.
 */
#include "tutorial/AccountLoginTutorial.h"

#include <memory>
#include <vector>

#include "core/tools/CommonUtils.h"
#include "lobby/LobbyController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tutorial/LobbyTutorialActions.h"

namespace Quillory {

using namespace LobbyTutorialActions;

void AccountLoginTutorial::BuildSteps() {
    using T = GameTaskActionType;
    if (auto* step = AddStep(Make(T::ClickButton, "AccountLoginAnyButton"), StepName())) {
        step->SetEarlyCompleteAction(Make(T::Authenticate));
        step->SetCompletesTutorial(true);
        step->AddAction(std::make_unique<TutorialStepActionHandler>([] {
            auto* lobby = Lobby::LobbyController::Instance();
            // Lobby and template are looked up when the step runs, not when it is built; if either
            // is missing, no screen appears.
            const auto tpl = Engine::Resources::Current().LoadTemplate(kScreen);
            if (lobby && tpl) ::Core::CommonUtils::InstantiateUnder(tpl.get(), lobby->transform(), true);
        }));
    }
}

}  // namespace Quillory

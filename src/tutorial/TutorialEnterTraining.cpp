/*
 * Shows the training entry screen at most once at a time and passes its play click, which arrives
 * by name through InvokeClick, to the match start controller.
 */
#include "tutorial/TutorialEnterTraining.h"

#include "core/tools/CommonUtils.h"
#include "lobby/LobbyController.h"
#include "modes/start/DevGameStartController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "tutorial/LobbyScreenTemplate.h"

namespace Quillory {

namespace {
TutorialEnterTraining::Statics& S() { return Engine::World::Current().Statics<TutorialEnterTraining>(); }
}  // namespace

void TutorialEnterTraining::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialEnterTraining>("TutorialEnterTraining");
}

TutorialEnterTraining* TutorialEnterTraining::Instance() { return S().instance.Get(); }

TutorialEnterTraining* TutorialEnterTraining::Show() {
    return LobbyScreenTemplate::ShowOnce(S().instance, kTemplate, "[Tutorial]", "the training entry screen");
}

// Does not close the screen itself. Without a start controller the click is only logged, and the
// player can press again.
void TutorialEnterTraining::PlayClick() {
    if (auto* start = Modes::DevGameStartController::Instance()) start->StartTraining();
    else Engine::Debug::LogError("[Tutorial] no match start controller for the training entry");
}

bool TutorialEnterTraining::InvokeClick(std::string_view method) {
    if (method != "PlayClick") return false;
    PlayClick();
    // True means that the method name was known, not that a match started: it is also returned
    // when PlayClick could only log.
    return true;
}

}  // namespace Quillory

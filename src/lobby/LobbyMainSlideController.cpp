/*
 * Switches the main slide between its solo and squad layouts and swaps the battle button for
 * connection choices for a few seconds. The layout is read from the lobby controller's links on
 * enable and whenever OnSquadUpdated is called. The two connection methods share one delayed
 * routine that puts the battle button back. That routine runs on the shared coroutine runner, so
 * this component stops it itself when destroyed.
 */
#include "lobby/LobbyMainSlideController.h"

#include "core/singletons/CoroutineRunner.h"
#include "lobby/LobbyController.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/WindowSlide.h"

namespace Quillory::Lobby {

// Does nothing if the window is not a WindowSlide or there is no carousel.
void LobbyMainSlideController::AttachToCarousel(UI::UISlides* slides) {
    auto* slideWindow = dynamic_cast<UI::WindowSlide*>(window.Get());
    if (!slideWindow || !slides) return;
    slideWindow->centerOnWidget = slides->_centerOnWidget.Get();
    slideWindow->slideContent = slideContent.Get();
}

void LobbyMainSlideController::Awake() {
    if (UI::SlideContent* content = slideContent.Get()) {
        Keep(content->ContentSelected.Add([this] { OnMainSlideSelected(); }));
    }
    // The home position must be saved before OnSquadUpdated first runs, or the off-screen position
    // could be stored as home and leaving squad mode would not bring the column back.
    if (Engine::Transform* left = leftContainer.Get()) leftStart_ = left->localPosition();
}

void LobbyMainSlideController::OnEnable() { OnSquadUpdated(); }

void LobbyMainSlideController::OnDestroy() {
    Core::CoroutineRunner::StopAndClear(hideRoutine_);
}

void LobbyMainSlideController::OnSquadUpdated() {
    const auto& links = LobbyController::GetLinks();
    // An unset link counts as solo.
    const bool squad = links.isSquadMode && links.isSquadMode();
    if (Engine::GameObject* single = singleBottomLobbyContainer.Get()) single->SetActive(!squad);
    if (Engine::GameObject* panel = squadBottomLobbyContainer.Get()) panel->SetActive(squad);
    if (Engine::Transform* left = leftContainer.Get()) {
        // The column is moved far away, not deactivated, so its active state is left alone.
        left->SetLocalPosition(squad ? glm::vec3(0.0f, 100000.0f, 0.0f) : leftStart_);
    }
}

void LobbyMainSlideController::OnMainSlideSelected() {
    // The squad member status and the character rotator's pause belong to their subsystems.
}

void LobbyMainSlideController::ShowConnectionChoose() {
    if (Engine::Transform* battle = battleButtonTransform.Get()) battle->gameObject()->SetActive(false);
    if (Engine::GameObject* choose = connectionChooseButtonsContainer.Get()) choose->SetActive(true);
    RestartHideRoutine();
}

// Takes the place of the choice buttons. It leaves the battle button as it is, since
// ShowConnectionChoose is what hides it.
void LobbyMainSlideController::ShowDevConnectionButtonsContainer() {
    if (Engine::GameObject* dev = devConnectionButtonsContainer.Get()) dev->SetActive(true);
    if (Engine::GameObject* choose = connectionChooseButtonsContainer.Get()) choose->SetActive(false);
    RestartHideRoutine();
}

void LobbyMainSlideController::RestartHideRoutine() {
    // Cancelling the earlier timer makes the delay count from the latest call: choices shown at 0
    // s and dev buttons at 3 s are hidden at 7 s, not at 4 s.
    Core::CoroutineRunner::StopAndClear(hideRoutine_);
    Engine::Ref<LobbyMainSlideController> self = this;
    hideRoutine_ = Core::CoroutineRunner::RunAfterDelay(kConnectionButtonsSeconds, [self] {
        // The lambda holds a Ref and looks the component up again when it fires, so it does
        // nothing if the component is gone.
        LobbyMainSlideController* c = self.Get();
        if (!c) return;
        if (Engine::GameObject* dev = c->devConnectionButtonsContainer.Get()) dev->SetActive(false);
        if (Engine::GameObject* choose = c->connectionChooseButtonsContainer.Get()) choose->SetActive(false);
        if (Engine::Transform* battle = c->battleButtonTransform.Get()) battle->gameObject()->SetActive(true);
    });
}

void LobbyMainSlideController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LobbyMainSlideController>("LobbyMainSlideController")
        .Reference("window", &LobbyMainSlideController::window)
        .Reference("battleButtonTransform", &LobbyMainSlideController::battleButtonTransform)
        .Reference("singleBottomLobbyContainer", &LobbyMainSlideController::singleBottomLobbyContainer)
        .Reference("squadBottomLobbyContainer", &LobbyMainSlideController::squadBottomLobbyContainer)
        .Reference("devConnectionButtonsContainer", &LobbyMainSlideController::devConnectionButtonsContainer)
        .Reference("connectionChooseButtonsContainer", &LobbyMainSlideController::connectionChooseButtonsContainer)
        .Reference("slideContent", &LobbyMainSlideController::slideContent)
        .Reference("characterRotator", &LobbyMainSlideController::characterRotator)
        .Reference("leftContainer", &LobbyMainSlideController::leftContainer);
}

}  // namespace Quillory::Lobby

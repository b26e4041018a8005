/*
 * Gathers the lobby's component registrations behind one call. RegisterTypes hands the same
 * registry to each class's own Register, and that function names the class and binds its template
 * fields to members. Control goes one way: nothing is returned, and no state is kept here between
 * calls. The classes that carry out the lobby's work, such as the profile window or the rating
 * panel, meet here only as names in the list. A new lobby component needs its header included
 * above and its own line in the function.
 */
#include "lobby/LobbyModule.h"

#include "lobby/BaseBanner.h"
#include "lobby/CurrencyViewer.h"
#include "lobby/DevGameStartButton.h"
#include "lobby/ExperienceProgressViewer.h"
#include "lobby/LobbyCatStatsView.h"
#include "lobby/LobbyClansButton.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyFriendsButton.h"
#include "lobby/LobbyMainSlideController.h"
#include "lobby/MyPlayerProfileWindow.h"
#include "lobby/RateMiniGameController.h"
#include "lobby/ReviewHUDWindow.h"
#include "lobby/SocialsWindow.h"
#include "lobby/StarView.h"
#include "lobby/StarReview.h"
#include "lobby/LobbyMatchMakingUI.h"
#include "lobby/LobbySlidesOptimizationController.h"
#include "lobby/PlayerIdSViewer.h"
#include "lobby/PlayerNameInput.h"
#include "lobby/PlayerNameViewer.h"
#include "lobby/ProfileButton.h"
#include "lobby/SettingsButton.h"
#include "lobby/SettingsPanelController.h"
#include "lobby/ShowGameModesUIButton.h"
#include "lobby/ShowPlayerNickField.h"
#include "lobby/StorageExplanation.h"
#include "lobby/ToBattleButton.h"
#include "lobby/lobbyAvailableTokensView.h"

namespace Quillory::Lobby {

void LobbyModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    BaseBanner::Register(registry);
    MyPlayerProfileWindow::Register(registry);
    ReviewHUDWindow::Register(registry);
    // This class and the two Hollwyke ones below live outside Quillory::Lobby, so they are written
    // with their namespaces; the unqualified names are found in the enclosing one.
    Sources::Scripts::AbilitySystem::UI::SocialsWindow::Register(registry);
    StarReview::Register(registry);
    Hollwyke::RateMiniGameController::Register(registry);
    Hollwyke::StarView::Register(registry);
    CurrencyViewer::Register(registry);
    DevGameStartButton::Register(registry);
    ExperienceProgressViewer::Register(registry);
    LobbyCatStatsView::Register(registry);
    LobbyClansButton::Register(registry);
    LobbyController::Register(registry);
    LobbyFriendsButton::Register(registry);
    LobbyMainSlideController::Register(registry);
    LobbyMatchMakingUI::Register(registry);
    LobbySlidesOptimizationController::Register(registry);
    PlayerIdSViewer::Register(registry);
    PlayerNameInput::Register(registry);
    PlayerNameViewer::Register(registry);
    ProfileButton::Register(registry);
    SettingsButton::Register(registry);
    SettingsPanelController::Register(registry);
    ShowGameModesUIButton::Register(registry);
    ShowPlayerNickField::Register(registry);
    StorageExplanation::Register(registry);
    ToBattleButton::Register(registry);
    lobbyAvailableTokensView::Register(registry);
}

}  // namespace Quillory::Lobby

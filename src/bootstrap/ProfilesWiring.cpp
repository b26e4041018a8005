#include "bootstrap/ProfilesWiring.h"

#include "economy/chests/ChestsManager.h"
#include "lobby/LobbyLinks.h"
#include "lobby/ReviewHUDWindow.h"
#include "lobby/MyPlayerProfileWindow.h"
#include "lobby/players/LeaderboardsUI.h"

namespace Bootstrap {

void WireProfiles() {
    auto& lobby = Quillory::Lobby::LobbyLinks::Current();
    lobby.openLeaderboards = [] { Quillory::Lobby::LeaderboardsUI::Show(); };
    lobby.openProfile = [] { Quillory::Lobby::MyPlayerProfileWindow::Show(); };
    // The chests manager calls this when the big lobby chest's screen closes.
    Quillory::ChestsManager::GetLinks().showWindowRating = [] {
        Quillory::Lobby::ReviewHUDWindow::OnChestOpened(Quillory::Lobby::ReviewHUDWindow::kBigLobbyChest);
    };
}

}  // namespace Bootstrap

/*
 * Connects the buttons and events of separate screens by filling in callbacks: the lobby opens the
 * leaderboards and the player's own profile, three places open another player's profile, and the
 * chests manager triggers the rating window. WireProfiles only stores lambdas that capture
 * nothing, so no window opens until a screen calls its link, and running it again assigns the same
 * behaviour.
 */
#include "bootstrap/ProfilesWiring.h"

#include "economy/chests/ChestsManager.h"
#include "lobby/LobbyLinks.h"
#include "lobby/ReviewHUDWindow.h"
#include "lobby/MyPlayerProfileWindow.h"
#include "lobby/players/LeaderboardsUI.h"
#include "lobby/players/OtherPlayerProfileWindow.h"
#include "modes/hud/StatsTableController.h"
#include "social/party/UICharacterPreview.h"

namespace Bootstrap {

void WireProfiles() {
    auto& lobby = Quillory::Lobby::LobbyLinks::Current();
    lobby.openLeaderboards = [] { Quillory::Lobby::LeaderboardsUI::Show(); };
    lobby.openProfile = [] { Quillory::Lobby::MyPlayerProfileWindow::Show(); };
    Quillory::Lobby::LeaderboardsUI::GetLinks().openPlayerProfile = [](const std::string& id, const std::string& name) {
        Quillory::PlayerProfile::OtherPlayerProfileWindow::Show(id, name);
    };
    // Other players' profiles from the squad stage and the match's score table.
    Quillory::UI::UICharacterPreview::S().links.openProfile = [](const std::string& id, Engine::Transform*) {
        // This link carries an id but no name, so the name is passed empty; the transform that
        // comes with it is ignored.
        Quillory::PlayerProfile::OtherPlayerProfileWindow::Show(id, std::string());
    };
    Quillory::Hud::StatsTableController::S().defaults.openProfile = [](Engine::GameObject*, const std::string& id,
                                                                        const std::string& name) {
        Quillory::PlayerProfile::OtherPlayerProfileWindow::Show(id, name);
    };
    // The chests manager calls this when the big lobby chest's screen closes.
    Quillory::ChestsManager::GetLinks().showWindowRating = [] {
        Quillory::Lobby::ReviewHUDWindow::OnChestOpened(Quillory::Lobby::ReviewHUDWindow::kBigLobbyChest);
    };
}

}  // namespace Bootstrap

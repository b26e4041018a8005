/*
 * Gathers the component registrations of the leaderboards and player profiles in one call, passing
 * the same registry on to the static Register of each class.
 */
#include "lobby/players/LobbyPlayersModule.h"

#include "lobby/players/CatsShortWrapGrid.h"
#include "lobby/players/LeaderboardCatsWrapGrid.h"
#include "lobby/players/LeaderboardClansWrapGrid.h"
#include "lobby/players/LeaderboardTrophiesWrapGrid.h"
#include "lobby/players/LeaderboardsUI.h"
#include "lobby/players/OtherPlayerProfileWindow.h"
#include "lobby/players/PlayerAvatarView.h"

namespace Quillory::Lobby {

// Grids and their rows, items or cells are separate component types, so each needs its own line; a
// new type of these screens has to be added here as well.
void LobbyPlayersModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    LeaderboardsUI::Register(registry);
    PlayerProfile::OtherPlayerProfileWindow::Register(registry);
    LeaderboardTrophiesWrapGrid::Register(registry);
    LeaderboardTrophiesWrapGridItem::Register(registry);
    LeaderboardClansWrapGrid::Register(registry);
    LeaderboardClansWrapGridItem::Register(registry);
    LeaderboardCatsWrapGrid::Register(registry);
    LeaderboardCatsWrapGridItem::Register(registry);
    PlayerProfile::CatsShortWrapGrid::Register(registry);
    PlayerProfile::CatsShortWrapGridRow::Register(registry);
    PlayerProfile::CatsShortWrapGridCell::Register(registry);
    PlayerProfile::PlayerAvatarView::Register(registry);
}

}  // namespace Quillory::Lobby

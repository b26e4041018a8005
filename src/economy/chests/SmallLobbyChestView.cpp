/*
 * Supplies the small chest's size from ChestsManager and its tank from TokensManager; a token
 * change redraws only the tank.
 */
#include "economy/chests/SmallLobbyChestView.h"

#include "economy/TokensManager.h"
#include "economy/chests/ChestsManager.h"

namespace Quillory {

int32_t SmallLobbyChestView::TokensPerChest() const { return ChestsManager::TokensPerSmallChest(); }
int32_t SmallLobbyChestView::TankCapacity() const { return TokensManager::Limit(); }
int32_t SmallLobbyChestView::TankCount() const { return TokensManager::Count(); }
// The handler captures this, so the token is kept until UnsubscribeTank removes it.
void SmallLobbyChestView::SubscribeTank() { tankToken_ = TokensManager::Changed().Add([this] { UpdateTank(); }).Detach(); }
void SmallLobbyChestView::UnsubscribeTank() { TokensManager::Changed().Remove(tankToken_); }

void SmallLobbyChestView::Register(Engine::ComponentRegistry& registry) {
    RegisterFields<SmallLobbyChestView>(registry, "SmallLobbyChestView");
}

}  // namespace Quillory

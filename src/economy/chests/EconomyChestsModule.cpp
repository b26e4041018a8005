#include "economy/chests/EconomyChestsModule.h"

#include "economy/chests/BigLobbyChestView.h"
#include "economy/chests/CatsSuperChipsUpdateTimer.h"
#include "economy/chests/ChestAnimationEventsReceiver.h"
#include "economy/chests/ChestAnimatorController.h"
#include "economy/chests/ChestAnimatorUI.h"
#include "economy/chests/LobbyChestAnimationEvents.h"
#include "economy/chests/ChestCatCardRewardElementUI.h"
#include "economy/chests/ChestCurrencyRewardElementUI.h"
#include "economy/chests/ChestNewCatRewardElementUI.h"
#include "economy/chests/ChestRewardElementUI.h"
#include "economy/chests/ChestRewardUI.h"
#include "economy/chests/ChestRewardView.h"
#include "economy/chests/ChestRewardsViewer.h"
#include "economy/chests/ChestsManager.h"
#include "economy/chests/LobbyBigChestInfoWindow.h"
#include "economy/chests/LobbyBigChestUI.h"
#include "economy/chests/LobbySmallChestInfoWindow.h"
#include "economy/chests/SmallLobbyChestView.h"

namespace Quillory {

void EconomyChestsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    ChestsManager::Register(registry);
    ChestRewardUI::Register(registry);
    ChestRewardView::Register(registry);
    ChestRewardsViewer::Register(registry);
    ChestRewardElementUI::Register(registry);
    ChestCatCardRewardElementUI::Register(registry);
    ChestCurrencyRewardElementUI::Register(registry);
    ChestNewCatRewardElementUI::Register(registry);
    SmallLobbyChestView::Register(registry);
    BigLobbyChestView::Register(registry);
    LobbyBigChestUI::Register(registry);
    LobbyBigChestInfoWindow::Register(registry);
    LobbySmallChestInfoWindow::Register(registry);
    LobbyChestAnimationEvents::Register(registry);
    CatsSuperChipsUpdateTimer::Register(registry);
    ChestAnimationEventsReceiver::Register(registry);
    ChestAnimatorController::Register(registry);
    ChestAnimatorUI::Register(registry);
}

}  // namespace Quillory

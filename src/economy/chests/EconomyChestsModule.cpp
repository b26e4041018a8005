/*
 * Connects the chest code to the rest of the game. RegisterTypes enters the chest components in
 * the engine's registry, while Wire fills the lobby links and the reward hooks with small
 * functions that forward to ChestsManager, the reward providers and the match controller. Lobby
 * and reward code can then ask about chests through these links without naming the chest classes.
 * The functions look up their answers when called, so wiring does not need a chests manager or a
 * match to exist.
 */
#include "economy/chests/EconomyChestsModule.h"

#include <algorithm>
#include <memory>
#include "economy/CatsRewardsProvider.h"
#include "economy/GameSlotsRewardsProvider.h"
#include "economy/RewardsManager.h"
#include "match/scene/GameController.h"

#include "core/scene/Loader.h"
#include "economy/chests/LobbyPopupsSequencer.h"
#include "lobby/LobbyLinks.h"
#include "platform/engine/World.h"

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

// Each component registers itself through its own static Register, so a new chest component needs
// a line here as well.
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

namespace {

// The functions capture nothing and call static members of ChestsManager, so they hold no pointer
// that could outlive a manager when the lobby scene goes away.
void WireChests() {
    auto& links = Quillory::Lobby::LobbyLinks::Current();
    links.isChestAvailable = [](int32_t chestId) { return Quillory::ChestsManager::IsChestAvailable(chestId); };
    // The returned token is the only handle to the subscription: the subscriber has to keep it and
    // pass it to removeChestsChanged to stop the calls.
    links.addChestsChanged = [](Quillory::Lobby::LobbyLinks::Handler h) {
        return Quillory::ChestsManager::OnChestsChanged(std::move(h));
    };
    links.removeChestsChanged = [](uint64_t token) { Quillory::ChestsManager::RemoveChestsChangedHandler(token); };
    // The pending chests, a level-up and the distribute-cards window take the lobby in turn.
    Core::Loader::AddBootStep(4, "LobbyPopups", &Quillory::LobbyPopupsSequencer::Prepare);
}

}  // namespace

namespace {

void WireRewards() {
    auto& hooks = Quillory::RewardsManager::GetHooks();
    // The list is assigned, not appended to, so wiring again does not double the providers. Its
    // entries are factories, and each call makes a new provider owned by the caller.
    hooks.providerKinds = {
        [] { return std::make_unique<Quillory::CatsRewardsProvider>(); },
        [] { return std::make_unique<Quillory::GameSlotsRewardsProvider>(); },
    };
    // Being in a match is judged by whether a match controller exists at the moment of the call.
    hooks.inMatch = [] { return Quillory::Match::GameController::Instance() != nullptr; };
    // The providers read the big lobby chest and its changes through the lobby's links, which the
    // chests' wiring points at the chests manager. Before the providers exist the manager answers
    // -1 for each: nothing is left to win then, not a negative count.
    Quillory::Lobby::LobbyLinks::Current().availableDivTokenRewards = [] {
        // Each count is raised to 0 before adding: -1 and 3 give 3, where clamping only the sum
        // would give 2.
        return std::max(0, Quillory::ChestsManager::CatsDivTokenRewards()) +
               std::max(0, Quillory::ChestsManager::GameSlotsDivTokenRewards());
    };
}

}  // namespace

// The links filled are those LobbyLinks::Current() returns at this moment. Both helpers write to
// them but set different members, so neither overwrites the other.
void EconomyChestsModule::Wire(Engine::World&) {
    WireChests();
    WireRewards();
}

}  // namespace Quillory

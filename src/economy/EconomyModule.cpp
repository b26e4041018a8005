/*
 * Registers the economy's component classes and connects the lobby to the services it needs. The
 * lobby reaches tokens, rewards, authorisation, sockets and mode selection through function links
 * filled in here, so it calls them without naming those managers itself. Control also runs the
 * other way: lobby events and the slide-blocking window's event are given handlers that act on
 * whichever lobby exists when they fire.
 */
#include "economy/EconomyModule.h"

#include "modes/GlobalGameModeInfo.h"

#include "economy/RewardsManager.h"
#include "economy/TokensManager.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLinks.h"
#include "match/room/PhotonConnectionManager.h"
#include "net/AuthorizationManager.h"
#include "net/WebSocketManager.h"
#include "platform/engine/Json.h"
#include "platform/localisation/Localization.h"
#include "progress/player/MyPlayerInfo.h"
#include "ui/input/SlidesBlockWindow.h"
#include "ui/player/DistributeCardsWindow.h"
#include "ui/windows/WindowTemplates.h"
#include "platform/engine/World.h"

#include "economy/ItemObtainingIndicationPoint.h"
#include "economy/ItemObtainingIndicationView.h"
#include "economy/ItemObtaininingIndicationGroup.h"
#include "economy/ItemsObtainingIndicaitionsPanel.h"
#include "economy/ItemsObtainingIndicationsController.h"
#include "economy/shop/InAppBlocker.h"
#include "economy/shop/InAppController.h"

namespace Quillory {

void EconomyModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    InAppController::Register(registry);
    InAppBlocker::Register(registry);
    ItemObtainingIndicationPoint::Register(registry);
    ItemObtainingIndicationView::Register(registry);
    ItemObtaininingIndicationGroup::Register(registry);
    ItemsObtainingIndicaitionsPanel::Register(registry);
    ItemsObtainingIndicationsController::Register(registry);
}

namespace {

namespace {
using Quillory::Lobby::LobbyController;

// Callers test for null, so a topic call made without a socket manager is dropped and not queued
// for later.
Quillory::WebSocketManager* Socket() { return Quillory::WebSocketManager::Instance(); }
}  // namespace

// Meant to run once: the event handlers added here are detached and their tokens dropped, so a
// second call would add them again.
void WireLobby() {
    auto& l = LobbyController::GetLinks();
    l.offerDistributeCards = [] { return Quillory::DistributeCardsWindow::TryShow(); };
    l.isAuthorised = [] {
        // A missing manager counts as not authorised.
        const auto* auth = Quillory::AuthorizationManager::InstanceOrNull();
        return auth && auth->IsAuthorized();
    };
    // The least of the friends services: the topics the lobby holds while it lives.
    l.subscribeTopic = [](const std::string& topic) {
        if (auto* socket = Socket()) socket->Subscribe(topic);
    };
    l.unsubscribeTopic = [](const std::string& topic) {
        if (auto* socket = Socket()) socket->Unsubscribe(topic);
    };

    // Windows shown from anywhere go under the lobby while it exists.
    LobbyController::Awakened().Add([] {
        // The lobby is looked up when the event fires, not captured, because the instance may have
        // changed or gone by then.
        if (auto* lobby = LobbyController::Instance()) Quillory::UI::WindowTemplates::SetLobbyParent(lobby->transform());
    }).Detach();
    LobbyController::Shown().Add([] { Quillory::Player::MyPlayerInfo::OnLobbyShown(); }).Detach();
    // The carousel is dragged only while no slide-blocking window is open.
    Quillory::UI::SlidesBlockWindow::scrollAllowedChanged().Add([](bool allowed) {
        if (auto* lobby = LobbyController::Instance()) lobby->SetSlidesScrollEnabled(allowed);
    }).Detach();
    Quillory::Match::PhotonConnectionManager::S().links.setLobbyConnectionLost = [] {
        LobbyController::SetConnectionFailedNotice();
    };

    auto& header = Quillory::Lobby::LobbyLinks::Current();
    header.tokensCount = [] { return Quillory::TokensManager::Count(); };
    header.addTokensChanged = [](Quillory::Lobby::LobbyLinks::Handler h) {
        // The token from Detach goes back to the caller, who must keep it and pass it to
        // removeTokensChanged to end the subscription.
        return Quillory::TokensManager::Changed().Add(std::move(h)).Detach();
    };
    header.removeTokensChanged = [](uint64_t token) { Quillory::TokensManager::Changed().Remove(token); };
    // The tap rewards: the battle button's marker asks for its mode slot's tag.
    header.hasRewardFor = [](const std::string& key, const std::string& provider) {
        // The set is a local passed by address, and it holds both the slot's key and the
        // provider's name for the query.
        ZAZozidur::TagSet tags;
        tags.Add(key);
        tags.Add(provider);
        return Quillory::RewardsManager::Instance().HasRewardFor(&tags, provider);
    };
    // The chosen mode slot, once the player (or the saved selection) has chosen one.
    header.chosenSlotIndex = []() -> std::optional<int32_t> {
        const int32_t index = Quillory::Modes::GlobalGameModeInfo::ContainerIndex();
        // Index 0 is a real slot; a negative index means that nothing is chosen.
        return index >= 0 ? std::optional<int32_t>(index) : std::nullopt;
    };
    // The game-mode button names the current selection and its team format.
    header.modeSelectionDescription = []() -> std::optional<std::string> {
        // Three outcomes are kept apart: no selection gives an empty optional, a selection without
        // a description key gives an empty string, and otherwise the localised text is returned.
        const auto selection = Quillory::Modes::GlobalGameModeInfo::Selection();
        if (!selection) return std::nullopt;
        const std::string& key = selection->DescriptionKey;
        return key.empty() ? std::string() : Localisation::Localization::Get(key);
    };
    header.modeSelectionTeamSize = []() -> std::optional<int32_t> {
        const auto selection = Quillory::Modes::GlobalGameModeInfo::Selection();
        return selection ? std::optional<int32_t>(selection->TeamSize) : std::nullopt;
    };
    header.addRewardsChanged = [](Quillory::Lobby::LobbyLinks::Handler h) {
        // The link's handler takes no arguments, so this wrapper drops the event's details. The
        // handler is moved into the wrapper, which owns it from then on.
        return Quillory::RewardsManager::OnRewardsChanged([h = std::move(h)](const Quillory::RewardsChangedEventArgs&) { h(); });
    };
    header.removeRewardsChanged = [](uint64_t token) { Quillory::RewardsManager::RemoveRewardChangedHandler(token); };
}

}  // namespace

// The world is not read: the links find their managers through static accessors at the time they
// are called.
void EconomyModule::Wire(Engine::World&) {
    WireLobby();
}

}  // namespace Quillory

/*
 * Connects the friends feature to the rest of the game: component registration, service bindings
 * for the party, lobby and clans code, and callbacks on the neighbours' links. Wire installs its
 * handlers before most friends services exist; EnsureServices builds those when Authorized is
 * raised. Many handlers therefore look a service up with Existing() and do nothing, or give an
 * empty answer, when it is null. Scene, slide and clan events feed the player's own presence
 * through SetStatus.
 */
#include "social/friends/FriendsModule.h"

#include "platform/engine/Services.h"
#include "social/party/ISquadFriendsWindow.h"
#include "social/party/ISquadPlayerPresence.h"

#include "core/scene/SceneLoader.h"
#include "lobby/ILobbyFriends.h"
#include "lobby/LobbyLinks.h"
#include "lobby/LobbyController.h"
#include "lobby/players/PlayersInfoService.h"
#include "net/AuthorizationState.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansMainWindow.h"
#include "social/clans/IClanMemberFriends.h"
#include "social/friends/AcceptFriendRequest.h"
#include "social/friends/FindFriendsFromLocalLAN.h"
#include "social/friends/FriendWrapGridItem.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsList.h"
#include "social/friends/FriendsWindowController.h"
#include "social/friends/IncomingFriendInvites.h"
#include "social/friends/InviteFriendsTabView.h"
#include "social/friends/LobbyFriendsService.h"
#include "social/friends/OnlineStatusService.h"
#include "social/friends/OutgoingFriendInvites.h"
#include "social/friends/RejectFriendInvite.h"
#include "social/friends/RemoveFriend.h"
#include "social/friends/SuggestedFriends.h"
#include "social/party/UICharacterPreview.h"
#include "progression/tasks/GameTaskSources.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/Services.h"
#include <algorithm>

namespace Quillory {

using namespace Friends;

namespace {

// The tasks' "add friends" action counts the friends the server adds.
class FriendsTaskSources : public GameTaskSources {
public:
    // The event belongs to the list's statics rather than to the list, so returning its address
    // does not need a FriendsList to exist.
    Engine::Event<>* FriendAdded() override { return &FriendsList::FriendAdded(); }
};

// The services read the stored state, so they come into being with the first authorisation; their
// handlers are registered once, at creation.
void EnsureServices() {
    // Has to be read before Init below, after which Existing() would no longer tell the first run
    // from a repeat on a later authorisation.
    const bool fresh = !OutgoingFriendInvites::Existing();
    FriendsController::EnsureInstance();
    FriendsList::Instance();
    OutgoingFriendInvites::Init();
    IncomingFriendInvites::Init();
    AcceptFriendRequest::Init();
    RejectFriendInvite::Init();
    RemoveFriend::Init();
    OnlineStatusService::Init();
    SuggestedFriends::Init();
    // The authorisation that created them still counts as theirs.
    if (fresh) OutgoingFriendInvites::Instance().ClearPending();
}

void WireNeighbours() {
    auto& info = Lobby::PlayersInfoService::GetLinks();
    // The check for the list comes first, so before the first authorisation the answer is simply
    // no and FriendsController is not asked.
    info.isFriend = [](const std::string& id) { return FriendsList::Existing() && FriendsController::IsFriend(id); };
    info.fullListReceived = [] {
        // RefreshAllInfos() returns a reference, so this clears the flag itself, and does so
        // before listeners are told of the change.
        FriendsController::RefreshAllInfos() = false;
        FriendsController::RaiseFriendsChanged();
        FriendsController::SaveSentInvites();
    };
    info.friendsChanged = [] { FriendsController::RaiseFriendsChanged(); };
    info.foundOnLocalNetwork = [](const std::string& id) {
        const auto& ids = FindFriendsFromLocalLAN::LocalIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    info.markFoundLocally = [](const std::string& id) {
        // Replaces any origin already stored for the id, so a suggested player found on the local
        // network is labelled Local whatever the earlier origin was.
        if (auto* suggested = SuggestedFriends::Existing()) suggested->Origins[id] = SuggestionOrigin::Local;
    };
    // The players met in a battle-royale match become recent players.
    Modes::BaseGameModeController::S().MatchFinished.Add([](Match::MatchResult) {
        auto* br = Modes::BattleRoyaleGameModeController::BrInstance();
        auto* suggested = SuggestedFriends::Existing();
        if (!br || !suggested) return;
        const auto& links = Modes::BaseGameModeController::S().defaults;
        // Both the link and the player it returns may be null; the match is then recorded with
        // team -1.
        auto* local = links.localPlayer ? links.localPlayer() : nullptr;
        suggested->RecordMatch(br->TeamPlayers(), local ? local->CurrentTeam() : -1, FriendsController::ServerNow());
    }).Detach();
    info.onlineStatus = [](const std::string& id) {
        auto* status = OnlineStatusService::Existing();
        // The status crosses this link as a plain integer, and the value of None stands in when
        // the service does not exist.
        return static_cast<int32_t>(status ? status->StatusOf(id) : OnlineStatus::None);
    };
    GameTaskSources::Set(std::make_unique<FriendsTaskSources>());
    Lobby::LobbyController::GetLinks().unwatchAllOnline = [] {
        if (auto* status = OnlineStatusService::Existing()) status->UnwatchAll();
    };
    UI::UICharacterPreview::S().links.sendFriendInvite = [](const std::string& id) {
        // Invites from the character preview carry the RecentlyTeamed origin, while those from a
        // clan member's menu carry Clan.
        FriendsController::SendInvite(id, SuggestionOrigin::RecentlyTeamed, nullptr);
    };
    // Ordinary scene and slide changes leave the player in the lobby.
    Core::SceneLoader::AddLobbyLoadingHandler([] {
        if (auto* status = OnlineStatusService::Existing()) status->SetStatus(OnlineStatus::InLobby, false);
    });
    Core::SceneLoader::AddMatchLoadingHandler([] {
        if (auto* status = OnlineStatusService::Existing()) status->SetStatus(OnlineStatus::InGame, false);
    });
    // The clans window stands for the clans slide: while it is shown with the player's clan the
    // player is InClan (after the delay), anywhere else in the lobby InLobby.
    auto presence = [](bool clansShown) {
        auto* status = OnlineStatusService::Existing();
        if (!status) return;
        // An open clans window is not enough by itself. With a clan, opening it asks for InClan
        // with the delay flag true; without one, or on closing, InLobby is set with the flag
        // false.
        if (clansShown && Clans::ClansController::CurrentClan()) status->SetStatus(OnlineStatus::InClan, true);
        else status->SetStatus(OnlineStatus::InLobby, false);
    };
    // A slide change carries no shown flag, so the window is asked for its state; Shown passes
    // that flag directly to the same lambda.
    Lobby::LobbyController::SlideChanged().Add([presence](UI::Slide*) { presence(Clans::ClansMainWindow::IsOpen()); }).Detach();
    Clans::ClansMainWindow::Shown().Add(presence).Detach();
    Clans::ClansController::ClanUpdated().Add([] {
        auto* status = OnlineStatusService::Existing();
        // With the clans window closed the status is left untouched, so clan news arriving during
        // a match does not replace InGame.
        if (status && Clans::ClansMainWindow::IsOpen()) status->SetStatus(OnlineStatus::InClan, true);
    }).Detach();
    Clans::ClansController::ClanChanged().Add([] {
        auto* status = OnlineStatusService::Existing();
        if (status && Clans::ClansMainWindow::IsOpen()) status->SetStatus(OnlineStatus::InLobby, false);
    }).Detach();
}

}  // namespace

void FriendsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    FriendsController::Register(registry);
    FindFriendsFromLocalLAN::Register(registry);
    Friends::FriendsWindowController::Register(registry);
    Friends::FriendWrapGridItem::Register(registry);
    Friends::InviteFriendsTabView::Register(registry);
}

namespace {

// The friends list as a clan member's menu asks it.
class ClanMemberFriends : public Clans::IClanMemberFriends {
public:
    bool Offers() const override { return true; }
    bool IsFriend(const std::string& playerId) const override { return FriendsController::IsFriend(playerId); }
    bool RequestSent(const std::string& playerId) const override {
        const SentInvite* sent = OutgoingFriendInvites::Instance().TryGetSent(playerId);
        // Having a record of the invite is not enough: one in any other status reads as no request
        // sent.
        return sent && sent->status == SentStatus::Sent;
    }
    void SendRequest(const std::string& playerId) override {
        FriendsController::SendInvite(playerId, SuggestionOrigin::Clan, nullptr);
    }
};

// The friends window as the party closes it when a squad forms.
class SquadFriendsWindow : public Party::ISquadFriendsWindow {
public:
    void CloseIfShown() override {
        // CloseClick is also what the window's own close button runs, so the window is hidden but
        // kept for the next Show.
        if (FriendsWindowController::IsShown()) FriendsWindowController::CloseClick();
    }
};

// A player's presence as the party's screens show it.
class PlayerPresence : public Party::ISquadPlayerPresence {
public:
    std::string StatusText(const std::string& playerId) const override {
        const auto* status = Friends::OnlineStatusService::Existing();
        // Empty text covers a world whose presence service has not been built.
        return status ? Friends::OnlineStatusService::StatusText(status->StatusOf(playerId)) : std::string();
    }
};

}  // namespace

void FriendsModule::Wire(Engine::World& world) {
    // PlayerPresence, SquadFriendsWindow and ClanMemberFriends hold no state and reach the friends
    // classes on each call, so they can be bound before the services exist.
    Engine::Services::Of(world).Bind<Party::ISquadPlayerPresence>(std::make_shared<PlayerPresence>());
    Engine::Services::Of(world).Bind<Party::ISquadFriendsWindow>(std::make_shared<SquadFriendsWindow>());
    Engine::Services::Of(world).Bind<Lobby::ILobbyFriends>(std::make_shared<LobbyFriendsService>());
    Engine::Services::Of(world).Bind<Clans::IClanMemberFriends>(std::make_shared<ClanMemberFriends>());
    RemoveFriend::RegisterSignInAnswer();
    // The presence reports from the first authorisation on, and a match scene is InGame from the start.
    OnlineStatusService::Init();
    // Services built on FriendsListService return their existing instance when Authorized is
    // raised again, so their handlers are not registered twice.
    AuthorizationState::Current().Authorized.Add([] { EnsureServices(); }).Detach();
    WireNeighbours();
    Lobby::LobbyLinks::Current().openFriends = [] { Friends::FriendsWindowController::Show(); };
}

}  // namespace Quillory

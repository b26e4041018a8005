/*
 * Turns server pushes and game events into one squad state, and player actions into socket
 * messages. The state sits in the world's Statics, so the static methods work on it without a
 * component; the component adds the timers in Update. Subscribe hooks up the neighbours once, and
 * each authorisation then runs RegisterCallbacks, which ends by asking for the squad. A
 * party_status push goes through SquadInfo::Parse, is announced by OnLobbyUpdated and then drives
 * the game mode, the windows and the common search. Leaving does not wait for the server: the
 * local state is cleared at once and the squad's id remembered.
 */
#include "social/party/SquadController.h"

#include <algorithm>

#include "core/settings/Defs.h"
#include "lobby/LobbyController.h"
#include "lobby/MyPlayerProfileWindow.h"
#include "lobby/players/LeaderboardsUI.h"
#include "lobby/players/OtherPlayerProfileWindow.h"
#include "progression/trophyroad/TrophyRoadView.h"
#include "lobby/characters/CatUpgradeWindow.h"
#include "lobby/players/PlayersInfoService.h"
#include "matchbase/GameMode.h"
#include "modes/BaseGameModeController.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/matchmaking/GameConnectionController.h"
#include "modes/matchmaking/MatchmakingController.h"
#include "modes/rotation/GameModeSlotsController.h"
#include "net/AuthorizationManager.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "net/ZenithTime.h"
#include "platform/engine/AnyStyleNumber.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/chat/ChatSystemController.h"
#include "social/clans/ClansMainWindow.h"
#include "social/party/ISquadFriendsWindow.h"
#include "ui/markers/MarkersController.h"

namespace Quillory::Party {

namespace {

constexpr const char* kTag = "[Squad] ";
constexpr int32_t kJoinFullError = 1740;

// Looks the socket up on each call instead of holding it. With no socket manager the message or
// subscription is dropped here, not queued, and the caller is not told.
class SocketTransport : public ISquadTransport {
public:
    void Send(const std::string& event, Engine::Json payload) override {
        if (auto* socket = WebSocketManager::Instance()) socket->Send(event, std::make_shared<Engine::Json>(std::move(payload)));
    }
    void Subscribe(const std::string& topic) override {
        if (auto* socket = WebSocketManager::Instance()) socket->Subscribe(topic);
    }
};

// Null, a non-object and {} count alike as "no answer"; the handlers check this before they look
// up keys in the data.
bool Empty(const Engine::Json* data) { return !data || !data->is_object() || data->empty(); }

void LogVerbose(const std::string& text) {
    if (Core::Defs::IsVerboseLogging) Engine::Debug::Log(text);
}

// Ids may arrive as text or as numbers: "42" and 42 both give 42 as text, and null gives an empty
// string, which the callers treat as missing.
std::string TextOf(const Engine::Json& v) { return v.is_string() ? v.get<std::string>() : v.is_null() ? std::string() : v.dump(); }

bool LobbyExists() { return Lobby::LobbyController::Instance() != nullptr; }

bool HasTeamSlot() {
    const auto* slots = GameModesSelection::GameModeSlotsController::Existing();
    return slots && slots->HasTeamSlot();
}

// The battle-royale controller of the running match, or null.
Modes::BattleRoyaleGameModeController* BattleRoyale() { return Modes::BattleRoyaleGameModeController::BrInstance(); }

}  // namespace

void SquadController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SquadController>("SquadController")
        .Field("timeToResponseToInvite", &SquadController::timeToResponseToInvite);
}

SquadController::Statics& SquadController::S() { return Engine::World::Current().Statics<SquadController>(); }

SquadController* SquadController::Instance() { return S().instance.Get(); }

// Returns the component straight from AddComponent, not through Instance(), so the result does not
// depend on Awake having set the pointer yet.
SquadController& SquadController::EnsureInstance() {
    if (auto* c = Instance()) return *c;
    auto* go = Engine::GameObject::Create("SquadController");
    Engine::World::Current().DontDestroyOnLoad(go);
    return *go->AddComponent<SquadController>();
}

void SquadController::SetTransport(std::unique_ptr<ISquadTransport> transport) { S().transport = std::move(transport); }

void SquadController::Awake() {
    auto& s = S();
    s.instance = this;
    s.gamesTogether = 0;
}

void SquadController::OnDestroy() {
    // Only the registered controller clears the pointer. A second one being destroyed must not
    // unhook the one still in use.
    if (S().instance.Get() == this) S().instance = nullptr;
}

void SquadController::Update() {
    auto& s = S();
    // The wait of a master alone in a new squad: set at clock 100 with a 5 second wait, it fires
    // at 105. The deadline is dropped before the check, so it fires once; with a second member
    // present by then nothing else happens.
    if (s.inviteDeadline && Engine::Time::unscaledTime() >= *s.inviteDeadline) {
        s.inviteDeadline.reset();
        if (!s.squad.id.empty() && s.squad.memberIds.size() <= 1) LeaveCurrent();
    }
    // Asked after the deadline, because LeaveCurrent above may just have emptied the squad.
    if (!IsInSquad()) return;
    const int64_t now = ZenithTime::ServerNowSeconds();
    // delTime is compared with the server's clock in seconds, not the local one. A reading of -1
    // is not taken as a time, so the squad is kept until a real one comes.
    if (now != -1 && now >= s.squad.delTime) LeaveCurrent();
}

// The socket transport is made on first use, so one given to SetTransport earlier stays in place.
// Setting a null transport brings the socket one back on the next send.
void SquadController::Send(const std::string& event, Engine::Json payload) {
    auto& s = S();
    if (!s.transport) s.transport = std::make_unique<SocketTransport>();
    s.transport->Send(event, std::move(payload));
}

// The squad check comes first because a cleared squad has an empty master, which would equal a
// player id that is still empty.
bool SquadController::IsSquadMaster() { return IsInSquad() && S().squad.master == MyPlayerInfo::PlayerId(); }

bool SquadController::CanInvite() { return !IsInSquad() || (IsSquadMaster() && MemberCount() < 2); }

// The flag makes a second call do nothing. Without it each handler would be added twice, and one
// started match would, for example, add 2 to gamesTogether.
void SquadController::Subscribe() {
    auto& s = S();
    if (s.subscribed) return;
    s.subscribed = true;
    AuthorizationManager::Authorized().Add([] { RegisterCallbacks(); }).Detach();
    // A new cat travels inside the ready message, so the player's present status is sent again
    // unchanged just to carry it. Outside a squad SendReadyState drops the call.
    Lobby::CatUpgradeWindow::AddCatSelectedHandler([](int32_t) { SendReadyState(S().squad.GetMember(MyPlayerInfo::PlayerId())); }).Detach();
    Lobby::PlayersInfoService::InfoUpdated().Add([] {
        if (IsInSquad()) S().OnLobbyUpdated.Raise();
    }).Detach();
    Lobby::PlayersInfoService::FriendRemoved().Add([](const std::string& id) { OnFriendRemoved(id); }).Detach();
    Quillory::Chat::ChatSystemController::RoomJoined().Add([](const Quillory::Chat::ChatSystemController::RoomPtr& room) { OnChatRoomJoined(room); }).Detach();
    Modes::BaseGameModeController::S().AnyMatchStarted.Add([] { OnAnyMatchStarted(); }).Detach();
    Lobby::LobbyController::Shown().Add([] { OnLobbyShown(); }).Detach();
}

void SquadController::RegisterCallbacks() {
    auto& s = S();
    // Built on the first authorisation and kept in the world's state; later authorisations
    // register these same callbacks and subscribe to the topics again.
    if (s.callbacks.empty()) {
        using Fn = void (*)(const Engine::Json*);
        const std::pair<const char*, Fn> table[] = {{"party_invite", &OnInviteToSquad},
                                                    {"join_party", &OnJoinToSquad},
                                                    {"party_status", &OnPartyStatus},
                                                    {"get_party_status", &OnPartyStatusReply}};
        for (const auto& entry : table) {
            // A named copy: a lambda may not capture a structured binding under every compiler.
            const Fn fn = entry.second;
            s.callbacks.emplace_back(entry.first, WebSocketCallback([fn](const Engine::Json* d, const SocketPayload&,
                                                                   const SocketAttachments&) { fn(d); }));
        }
    }
    if (!s.transport) s.transport = std::make_unique<SocketTransport>();
    for (const auto& [event, callback] : s.callbacks) {
        WebSocketCallbacks::AddCallback(event, callback);
        s.transport->Subscribe(event);
    }
    // Comes last, so the handlers and topics are in place before the answer can arrive.
    RequestSquadStatus();
}

// Outside a squad the request goes without a lobby_id. Public information is requested for the
// first player of the list alone, and an empty list requests none.
void SquadController::InvitePlayers(const std::vector<std::string>& playerIds) {
    Engine::Json payload{{"player_ids", playerIds}};
    if (IsInSquad()) payload["lobby_id"] = S().squad.id;
    Send("invite_to_party", std::move(payload));
    if (!playerIds.empty() && Lobby::PlayersInfoService::Exists()) Lobby::PlayersInfoService::Instance().RequestPlayer(playerIds.front());
}

void SquadController::JoinSquad(const std::string& squadId) { Send("join_party", Engine::Json{{"lobby_id", squadId}}); }

void SquadController::JoinIfNotInSquad(const std::string& squadId) {
    if (!IsInSquad()) JoinSquad(squadId);
}

bool SquadController::AcceptInvitation() {
    auto& s = S();
    if (!s.invitation) return false;
    // Copied before the reset, which destroys the invitation and its text. The true returned below
    // means that the join request was made, not that the server has accepted it.
    const std::string id = s.invitation->squadId;
    s.invitation.reset();
    JoinSquad(id);
    return true;
}

void SquadController::LeaveCurrent() { LeaveSquad(S().squad.id); }

// The request goes out first, then the chat room and its markers go, and the squad state last.
// Listeners of OnLobbyUpdated, raised at the end of ResetSquad, therefore see the player already
// out of both squad and chat.
void SquadController::LeaveSquad(const std::string& squadId) {
    auto& s = S();
    Send("leave_party", Engine::Json{{"lobby_id", squadId}});
    if (s.chatRoom) {
        Quillory::Chat::ChatSystemController::LeaveChat(s.chatRoom->ChatId());
        s.chatRoom.reset();
        Markers::MarkersController::Instance().RemoveMarkers("squad.chat", 0, ZAZozidur::TagCompareMethod::LooseAll,
                                                        Markers::MarkerStorageKind::All);
    }
    ResetSquad(squadId);
}

void SquadController::ResetSquad(const std::string& squadId) {
    auto& s = S();
    s.inviteDeadline.reset();
    // Must stay before Clear: LeaveCurrent passes the squad's own id by reference, so after Clear
    // squadId would be empty. The stored id makes OnPartyStatus ignore statuses of this squad that
    // arrive after the player has left.
    if (!squadId.empty()) s.leftSquadIds.insert(squadId);
    s.squad.Clear();
    s.teammateSquad = false;
    s.gamesTogether = 0;
    s.OnLobbyUpdated.Raise();
}

void SquadController::KickPlayer(const std::string& playerId) {
    // The member list is not touched here; it changes when the next squad status is parsed.
    if (!IsSquadMaster()) return;
    Send("kick_from_party", Engine::Json{{"player_id", playerId}, {"lobby_id", S().squad.id}});
}

void SquadController::SetMyStatus(SquadMemberStatus status) {
    if (status == SquadMemberStatus::ChoosingMode && !IsSquadMaster()) return;
    SendReadyState(status);
}

void SquadController::SendReadyState(SquadMemberStatus status) {
    if (!IsInSquad()) return;
    auto& s = S();
    const auto cat = Player::MyPlayerInfo::SelectedCatItem();
    Engine::Json catJson{{"indexCat", cat ? cat->Id() : 0}, {"indexSkin", Player::MyPlayerInfo::CurrentSkin()}};
    Send("update_party_player",
         Engine::Json{{"ready", static_cast<int32_t>(status)}, {"cat", std::move(catJson)}, {"lobby_id", s.squad.id}});
    // Written locally without waiting for the server, so GetMember and the checks over all members
    // see the new status at once. The next status with a "ready" section replaces it.
    s.squad.data.statuses[MyPlayerInfo::PlayerId()] = status;
}

// playerId is the key of both the message and the recommendation: player "42" with cat 7 sends
// cat_rec {"42": 7}. An empty playerId drops the recommendation even when a cat is given.
void SquadController::SendSquadParams(int32_t catRecommendation, const std::optional<Modes::GameModeSlotInfo>& selection,
                                      const std::string& playerId, const std::optional<std::string>& shortMessage,
                                      int32_t start) {
    if (!IsInSquad()) return;
    Engine::Json payload{{"player_id", playerId}, {"lobby_id", S().squad.id}};
    if (selection) {
        payload["game_mode"] = Engine::Json{{"mode", static_cast<int32_t>(selection->GameMode)},
                                            {"map", selection->Map},
                                            {"lmode", selection->TitleKey},
                                            {"lmap", selection->DescriptionKey},
                                            {"ts", selection->TeamSize},
                                            {"pl_cnt", selection->PlayersCount}};
    }
    if (shortMessage && !shortMessage->empty()) payload["sm"] = Engine::Json{{playerId, *shortMessage}};
    // Sent as "cat_rec"; the squad object carries the recommendations back as "cats_rec".
    if (catRecommendation != -1 && !playerId.empty()) payload["cat_rec"] = Engine::Json{{playerId, catRecommendation}};
    // A start value from anyone but the master is left out, while the rest of the message is still
    // sent. Zero is a real value here and does go out.
    if (start != -1 && IsSquadMaster()) payload["start"] = start;
    Send("update_party_params", std::move(payload));
}

void SquadController::RequestSquadStatus() {
    Send("get_party_status", Engine::Json{{"lobby_id", IsInSquad() ? S().squad.id : std::string()}});
}

void SquadController::ShowError(const char* title, const char* text, const char* button) {
    using Localisation::Localization;
    // The squad error's button is the literal "ok", not a key.
    const std::string confirm = std::string(button) == "ok" ? std::string(button) : Localization::Get(button);
    Lobby::LobbyController::ShowConfirmation(Localization::Get(title), Localization::Get(text), confirm, nullptr, false);
}

// The lobby controller's existence decides: when there is none, the player counts as being in
// battle.
SquadMemberStatus SquadController::LobbyOrBattle() {
    return LobbyExists() ? SquadMemberStatus::InLobby : SquadMemberStatus::InBattle;
}

// Invitations are dropped when no team mode is on offer or when the player already has company in
// a squad. A player alone in a squad leaves it first, since JoinIfNotInSquad below would otherwise
// do nothing.
void SquadController::OnInviteToSquad(const Engine::Json* data) {
    auto& s = S();
    if (!HasTeamSlot()) return;
    if (IsInSquad()) {
        if (s.squad.memberIds.size() > 1) return;
        LeaveCurrent();
        s.squad.Clear();
        s.teammateSquad = false;
        s.gamesTogether = 0;
    }
    Engine::Debug::LogError("Squad ReceiveInviteToSquad");
    if (Empty(data)) {
        LogVerbose("Response is null or empty");
        return;
    }
    const auto master = data->find("master");
    const auto id = data->find("id");
    if (master == data->end() || id == data->end() || TextOf(*master).empty() || TextOf(*id).empty()) {
        Engine::Debug::LogError(std::string(kTag) + "invitation without an inviter or a squad ignored");
        return;
    }
    const std::string inviter = TextOf(*master);
    const std::string squadId = TextOf(*id);
    if (Lobby::PlayersInfoService::Exists()) Lobby::PlayersInfoService::Instance().RequestPlayer(inviter);
    Engine::Debug::Log("Squad ReceiveInviteToSquad Setup Invite master:" + inviter);
    // During a battle-royale match an invitation from the current teammate is accepted without
    // asking. It is the other half of TeammateActionFor, where the client with the lower id sends
    // it. The flag lets OnLobbyShown end this squad after the match.
    if (auto* br = BattleRoyale()) {
        const std::string mate = br->TeammateId();
        if (!mate.empty() && mate == inviter) {
            JoinIfNotInSquad(squadId);
            s.teammateSquad = true;
            return;
        }
    }
    // The window shows at once; the inviter's fields fill in when the fetch answers.
    s.invitation = Invitation{inviter, squadId};
    s.InvitationReceived.Raise(*s.invitation);
}

void SquadController::OnJoinToSquad(const Engine::Json* data) {
    if (Empty(data)) {
        LogVerbose("CallbackJoinToSquad response is null or empty");
    } else if (const auto err = data->find("err_code"); err != data->end()) {
        if (err->is_number_integer() && err->get<int64_t>() == kJoinFullError) {
            if (LobbyExists()) ShowError("key_0740", "key_0061", "key_0306");
        } else {
            Engine::Debug::LogError("CallbackJoinToSquad error:" + TextOf(*err));
        }
    }
    // Runs after errors and empty answers too; SendReadyState does nothing outside a squad. A
    // successful answer changes no squad state here, as the squad itself arrives with
    // party_status.
    if (Modes::BaseGameModeController::Instance()) SendReadyState(SquadMemberStatus::InBattle);
}

// Reads nothing but the error: the squad's contents are taken from party_status. An error while
// the player is in no squad is ignored, so asking after authorisation without a squad shows no
// dialog.
void SquadController::OnPartyStatusReply(const Engine::Json* data) {
    if (Empty(data)) {
        LogVerbose("Response is null or empty");
        return;
    }
    if (data->contains("err_code") && IsInSquad()) {
        ShowError("key_0816", "key_0815", "ok");
        LeaveCurrent();
    }
}

void SquadController::OnPartyStatus(const Engine::Json* data) {
    auto& s = S();
    if (Empty(data)) {
        LogVerbose("Response is null or empty");
        return;
    }
    if (data->contains("err_code")) {
        if (!IsInSquad()) return;
        ShowError("key_0816", "key_0815", "ok");
        LeaveCurrent();
        return;
    }
    const auto idIt = data->find("id");
    const std::string id = idIt == data->end() ? std::string() : TextOf(*idIt);
    if (!id.empty() && s.leftSquadIds.count(id)) return;
    // Has to be read before Parse, which replaces the member list; the test for a newly arrived
    // partner below needs the old number.
    const int32_t countBefore = MemberCount();
    // A rejected status leaves the old squad untouched, because Parse checks the whole object
    // before it writes.
    if (!s.squad.Parse(*data)) return;
    s.OnLobbyUpdated.Raise();
    if (s.squad.id.empty()) {
        s.teammateSquad = false;
        s.gamesTogether = 0;
        s.lastSquadId = s.squad.id;
        return;
    }
    // Compared with the id of the last handled status, so the joining steps run once per squad and
    // not on each push. The master's lonely wait starts here too.
    if (s.squad.id != s.lastSquadId) {
        if (IsSquadMaster()) {
            const auto* self = Instance();
            const float wait = self ? self->timeToResponseToInvite : kDefaultTimeToResponseToInvite;
            s.inviteDeadline = Engine::Time::unscaledTime() + wait;
        }
        OnSquadJoined();
    }
    // The master's own choice leads, so only the other members take over the mode the server
    // reports.
    if (!IsSquadMaster()) ApplySquadMode();
    // Going from 2 members to 1 ends the squad. A new squad whose first status lists just its
    // master is kept, because Parse does not flag a first status as a change; the deadline above
    // covers that case.
    if (s.squad.membersChanged && s.squad.memberIds.size() < 2) {
        LeaveCurrent();
        return;
    }
    // True for the player who was waiting alone. Someone joining an existing pair goes from 0 to
    // 2, and their windows stay open.
    if (countBefore == 1 && MemberCount() == 2) CloseWindowsForNewSquad();
    CoordinateMatchmaking();
    s.lastSquadId = s.squad.id;
}

void SquadController::OnSquadJoined() {
    auto& s = S();
    s.gamesTogether = 0;
    SendReadyState(SquadMemberStatus::InLobby);
    Quillory::Chat::ChatSystemController::JoinChat(Quillory::Chat::Type::ChatRoomType::Squad, s.squad.chatId);
    // A squad without a mode gets the master's current selection. The empty player id, the missing
    // message and the two -1 values keep everything else out of this update.
    if (IsSquadMaster() && s.squad.mode.GameMode == Match::GameMode::None) {
        const auto selection = Modes::GlobalGameModeInfo::Selection();
        SendSquadParams(-1, selection ? std::optional<Modes::GameModeSlotInfo>(*selection) : std::nullopt, std::string(),
                        std::nullopt, -1);
    }
}

void SquadController::ApplySquadMode() {
    const auto& squad = S().squad;
    if (!IsInSquad() || squad.mode.GameMode == Match::GameMode::None) return;
    Modes::GlobalGameModeInfo::SetGemsGrabSelection(
        std::make_shared<const Modes::GameModeSlotInfo>(Modes::GameModeSlotInfo::CopyOf(squad.mode)));
}

void SquadController::CloseWindowsForNewSquad() {
    // The windows in front of the lobby close, and the squad stage is on the lobby's main slide.
    ISquadFriendsWindow::Current().CloseIfShown();
    if (Lobby::LeaderboardsUI::IsShown()) {
        if (auto* board = Lobby::LeaderboardsUI::Instance()) board->CloseClick();
    }
    if (PlayerProfile::OtherPlayerProfileWindow::View::IsShown()) PlayerProfile::OtherPlayerProfileWindow::View::Hide();
    if (Sources::Scripts::TrophyRoad::TrophyRoadView::View::IsShown()) Sources::Scripts::TrophyRoad::TrophyRoadView::View::Hide();
    if (Lobby::MyPlayerProfileWindow::IsShown()) {
        if (auto* profile = Lobby::MyPlayerProfileWindow::Instance()) profile->CloseClick();
    }
    if (Clans::ClansMainWindow::IsOpen()) Clans::ClansMainWindow::CloseClick();
    if (auto* lobby = Lobby::LobbyController::Instance()) lobby->ShowMainSlide();
}

// The cases are tried in order: start flag, everyone ready, everyone with a match found, and
// otherwise a squad search that no longer fits. When the connection window exists, starting and
// cancelling go through it; else matchmaking is called directly.
void SquadController::CoordinateMatchmaking() {
    auto& s = S();
    auto* window = GameConnectionController::Instance();
    if (s.squad.start) {
        if (IsSquadMaster()) return;
        // Cleared locally so that this request is handled once; a later status can raise it again.
        s.squad.start = false;
        SetMyStatus(LobbyOrBattle());
        if (window) window->CancelStartGame();
        else MatchmakingController::Stop();
        return;
    }
    if (s.squad.AllMembersReady()) {
        // Statuses keep arriving while everyone stays ready, and each would otherwise start
        // another search.
        if (MatchmakingController::IsSearching()) return;
        if (window) window->StartMatchmakingGame();
        else MatchmakingController::StartSearch();
        return;
    }
    if (s.squad.AllMembersMatchFound()) {
        MatchmakingController::JoinFoundRoom();
        return;
    }
    // Reached when, for example, one of two ready members goes back to the lobby. A search that is
    // not a squad search is left running.
    if (MatchmakingController::IsSearching() && MatchmakingController::IsSquadSearch()) {
        SetMyStatus(LobbyOrBattle());
        if (window) window->CancelStartGame();
        else MatchmakingController::Stop();
    }
}

void SquadController::OnChatRoomJoined(const std::shared_ptr<Quillory::Chat::ChatRoom>& room) {
    if (room && room->Type() == Quillory::Chat::Type::ChatRoomType::Squad) S().chatRoom = room;
}

void SquadController::OnFriendRemoved(const std::string& playerId) {
    if (!IsInSquad() || !S().squad.HasMember(playerId)) return;
    if (LobbyExists()) ShowError("key_0740", "key_0060", "key_0306");
    LeaveCurrent();
}

// Decides from its arguments alone. With ids 900 and 1200, the client of 900 gets Invite and the
// client of 1200 gets None, so the two do not invite each other. The ids are compared as numbers;
// as text "1200" would come before "900".
SquadController::TeammateAction SquadController::TeammateActionFor(bool inSquad, bool battleRoyale, bool someTeamAboveOne,
                                                                   const std::string& myId, const std::string& mateId) {
    if (inSquad || !battleRoyale || !someTeamAboveOne || mateId.empty()) return TeammateAction::None;
    if (mateId.find("Bot") != std::string::npos) return TeammateAction::Forget;
    const auto me = Engine::AnyStyleNumber::ParseInt64(myId);
    const auto mate = Engine::AnyStyleNumber::ParseInt64(mateId);
    // Both ids must read as numbers: exactly one of the two clients invites.
    if (!me || !mate) return TeammateAction::None;
    return *me < *mate ? TeammateAction::Invite : TeammateAction::None;
}

void SquadController::OnAnyMatchStarted() {
    auto& s = S();
    if (IsInSquad()) {
        SendReadyState(SquadMemberStatus::InBattle);
        ++s.gamesTogether;
        return;
    }
    auto* br = BattleRoyale();
    // One team with more than one player is enough to treat the match as a team match.
    bool teamAboveOne = false;
    std::string mate;
    if (br) {
        for (const auto& [team, players] : br->TeamPlayers()) teamAboveOne = teamAboveOne || players.size() > 1;
        mate = br->TeammateId();
    }
    switch (TeammateActionFor(false, br != nullptr, teamAboveOne, MyPlayerInfo::PlayerId(), mate)) {
        case TeammateAction::Forget: s.teammateSquad = false; break;
        case TeammateAction::Invite:
            InvitePlayers({mate});
            s.teammateSquad = true;
            break;
        case TeammateAction::None: break;
    }
}

// Ends the squad made automatically for a match once the lobby is back; a squad without the
// teammate flag stays together.
void SquadController::OnLobbyShown() {
    if (IsInSquad() && S().teammateSquad) LeaveCurrent();
}

}  // namespace Quillory::Party

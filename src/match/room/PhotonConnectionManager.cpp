/*
 * Drives the realtime connection from lobby to match and back. Connect only stores the goal and
 * starts a small state machine; Update steps it until the client accepts the connect call, and the
 * room events then carry on: OnConnectedToMaster sends the join, OnJoinedRoom publishes the player
 * and loads the match scene. Room, mode and team are also written to the preferences, so that
 * TryReconnect can return to the room later, even after a restart. Per-world statics hold the
 * links to the rest of the game, and unset links are skipped.
 */
#include "match/room/PhotonConnectionManager.h"

#include <nlohmann/json.hpp>

#include "match/room/PhotonEventsHandler.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/room/RoomPropertyNames.h"
#include "matchbase/GameMode.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Match {

PhotonConnectionManager::Statics& PhotonConnectionManager::S() {
    return Engine::World::Current().Statics<PhotonConnectionManager>();
}

std::string PhotonConnectionManager::LastGameRoom() {
    auto& s = S();
    // Read from the preferences once per world, then served from memory; the setter updates both,
    // so they stay in step.
    if (!s.lastRoom) s.lastRoom = PrefsStorage::Instance().GetStringOrEmpty(LastGameRoomKey);
    return *s.lastRoom;
}

void PhotonConnectionManager::SetLastGameRoom(const std::string& room) {
    S().lastRoom = room;
    PrefsStorage::Instance().SetString(LastGameRoomKey, room);
}

std::optional<std::string> PhotonConnectionManager::LastGameModeInfo() {
    auto& s = S();
    // Two layers of optional: the outer one empty means not read yet, the inner one empty means
    // read and nothing stored. Without the outer layer an absent value would be read from the
    // preferences again on every call.
    if (!s.lastModeInfo) {
        std::string text = PrefsStorage::Instance().GetStringOrEmpty(LastGameModeInfoKey);
        s.lastModeInfo = text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
    }
    return *s.lastModeInfo;
}

void PhotonConnectionManager::SetLastGameModeInfo(const std::optional<std::string>& json) {
    S().lastModeInfo = json;
    PrefsStorage::Instance().SetString(LastGameModeInfoKey, json.value_or(std::string()));
}

int32_t PhotonConnectionManager::LastPlayerTeam() {
    auto& s = S();
    // -1 marks a team not read yet. With nothing stored the first read turns it into 0.
    if (s.lastTeam == -1) s.lastTeam = PrefsStorage::Instance().GetInt32OrDefault(LastPlayerTeamKey, 0);
    return s.lastTeam;
}

void PhotonConnectionManager::SetLastPlayerTeam(int32_t team) {
    S().lastTeam = team;
    PrefsStorage::Instance().SetInt32(LastPlayerTeamKey, team);
}

void PhotonConnectionManager::SetMatchmakingInfo(int32_t rn, const std::vector<std::string>& players, int32_t pc) {
    auto& s = S();
    s.rn = rn;
    s.matchmakingPlayers = players;
    s.pc = pc;
}

}  // namespace Quillory::Match

namespace Quillory::Match {

using Events = PhotonEventsHandler::Events;

Realtime::RealtimeClient& PhotonConnectionManager::Client() const { return Realtime::RealtimeClient::Of(*world()); }

PhotonConnectionManager* PhotonConnectionManager::Instance() { return S().instance.Get(); }

void PhotonConnectionManager::Awake() {
    // One manager per world, kept across scene loads: the lobby joins the room the match scene plays in.
    S().instance = this;
    if (world() && gameObject() && gameObject()->transform()->parent() == nullptr) world()->DontDestroyOnLoad(gameObject());
    defaultProtocolVersion_ = protocolVersion;
    // A configured service address makes the service self-hosted.
    if (!selfHosted && !Client().ServiceAddress().empty()) selfHosted = Realtime::ConnectSettings{Client().ServiceAddress(), 0};
    // One key tags all five handlers, which lets OnDestroy remove them. The lambdas capture this,
    // so a handler left behind would run on a destroyed manager.
    key_ = Engine::EventKey::Of(this);
    PhotonEventsHandler::AddHandler(&Events::connectedToMaster, key_, [this] { OnConnectedToMaster(); });
    PhotonEventsHandler::AddHandler(&Events::failedToConnect, key_,
                                    [this](Realtime::DisconnectCause c) { OnFailedToConnect(c); });
    PhotonEventsHandler::AddHandler(&Events::joinedRoom, key_, [this] { OnJoinedRoom(); });
    PhotonEventsHandler::AddHandler(&Events::roomJoinFailed, key_,
                                    [this](int16_t code, const std::string& m) { OnRoomJoinFailed(code, m); });
    PhotonEventsHandler::AddHandler(&Events::connectionFailed, key_,
                                    [this](Realtime::DisconnectCause c) { OnConnectionFailed(c); });
}

void PhotonConnectionManager::OnDestroy() {
    auto& e = PhotonEventsHandler::Of(*world());
    e.connectedToMaster.Remove(key_);
    e.failedToConnect.Remove(key_);
    e.joinedRoom.Remove(key_);
    e.roomJoinFailed.Remove(key_);
    e.connectionFailed.Remove(key_);
    devWaiting_ = false;
    // Cleared only while it still points here, so a manager that woke later keeps its place.
    if (S().instance == this) S().instance = nullptr;
}

void PhotonConnectionManager::PublishUserId() {
    if (!S().links.localPlayer) return;
    auto& c = Client();
    // The id goes out twice: as the authentication id for the connection and as a player property.
    const std::string id = S().links.localPlayer().playerId;
    c.SetAuthUserId(id);
    RealtimePlayerProperties::SetUserID(c, c.LocalActor(), id);
}

void PhotonConnectionManager::Connect(ConnectionMode mode, const std::string& roomName, int32_t team) {
    mode_ = mode;
    roomName_ = roomName;
    team_ = team;
    Client().SetOfflineMode(false);
    auto& c = Client();
    c.SetSendRate(kRate);
    c.SetSerializationRate(kRate);
    // The service hands the other players the nickname the join carries; one set once in the room
    // stays on this client.
    if (S().links.localPlayer) c.SetNickName(S().links.localPlayer().nickname);
    // A self-hosted service gets the user id before connecting; in the other case
    // OnConnectedToMaster publishes it once connected.
    if (selfHosted) {
        PublishUserId();
    } else if (c.IsConnecting() || c.IsConnected()) {
        c.Disconnect();
    }
    // Nothing connects in this call. A zero wait lets the next Update take the first step, and a
    // Connect during a running attempt simply restarts the routine with the new goal.
    step_ = Step::WaitDisconnected;
    wait_ = 0.0;
}

// The connect routine, one step per frame: wait while still connected, a further second when
// reconnecting, then connect, retrying every second until the call is accepted.
void PhotonConnectionManager::Update() {
    if (devWaiting_) AdvanceDevRejoin();
    if (step_ == Step::Idle) return;
    auto& c = Client();
    // The wait counts down by frame time, and the current step runs only when it has reached zero
    // or less.
    wait_ -= Engine::Time::deltaTime();
    if (wait_ > 0.0) return;
    switch (step_) {
        case Step::WaitDisconnected:
            if (c.IsConnecting() || c.IsConnected()) {
                // Looks again after the retry interval instead of every frame.
                wait_ = kRetrySeconds;
                return;
            }
            // A new game goes on to Connect in the next frame, while a reconnect first sits out
            // one more interval.
            step_ = mode_ == ConnectionMode::Reconnect ? Step::WaitReconnect : Step::Connect;
            if (step_ == Step::WaitReconnect) wait_ = kRetrySeconds;
            return;
        // The extra wait is already over when this case is reached, so it connects in the same
        // frame.
        case Step::WaitReconnect: step_ = Step::Connect; [[fallthrough]];
        case Step::Connect:
            if (selfHosted ? c.ConnectUsingSettings(*selfHosted, protocolVersion)
                           : c.ConnectToRegion(kRegion, protocolVersion)) {
                // Accepted means only that the attempt has begun; success or failure arrives later
                // through the events.
                step_ = Step::Idle;
            } else {
                wait_ = kRetrySeconds;
            }
            return;
        case Step::Idle: return;
    }
}

void PhotonConnectionManager::JoinNewGame(const std::string& roomName, int32_t team) {
    auto& l = S().links;
    // Sent before the old connection is dropped. With inLobby unset the player counts as outside
    // the lobby and 6 is sent.
    if (l.isInSquad && l.isInSquad() && l.sendSquadReadyState) l.sendSquadReadyState(l.inLobby && l.inLobby() ? 1 : 6);
    // Must come before Connect: it resets the mode and stops the routine, which would undo the
    // goal Connect sets.
    Disconnect();
    Connect(ConnectionMode::NewGame, roomName, team);
}

void PhotonConnectionManager::ShowReconnectWindow(bool visible) {
    // The window object is optional; the link is told in either case.
    if (auto* window = reconnectWindowObj.Get()) window->SetActive(visible);
    if (S().links.showReconnectWindow) S().links.showReconnectWindow(visible);
}

void PhotonConnectionManager::Disconnect() {
    auto& c = Client();
    if (c.IsConnecting() || c.IsConnected()) c.Disconnect();
    // Leaving on purpose gives up the stored game. Code that still wants to rejoin must not come
    // through here.
    SetLastGameRoom("");
    SetLastGameModeInfo(std::nullopt);
    mode_ = ConnectionMode::None;
    StopRoutine();
}

bool PhotonConnectionManager::TryReconnect() {
    // Returns before any window is shown when no room is stored, and the result tells the caller
    // whether an attempt began.
    const std::string room = LastGameRoom();
    if (room.empty()) return false;
    ShowReconnectWindow(true);
    // Takes the stored team, so the player comes back on the same side.
    Connect(ConnectionMode::Reconnect, room, LastPlayerTeam());
    return true;
}

void PhotonConnectionManager::InterruptReconnect() {
    ShowReconnectWindow(false);
    Disconnect();
    if (S().links.loadLobby) S().links.loadLobby();
}

void PhotonConnectionManager::DisconnectAndFail() {
    auto& c = Client();
    // Closes the client directly rather than through Disconnect, which would overwrite the stored
    // room that OnConnectionFailed may need for rejoining.
    if (c.IsConnecting() || c.IsConnected()) c.Disconnect();
    OnConnectionFailed(Realtime::DisconnectCause::DisconnectByClient);
}

std::string PhotonConnectionManager::PluginParameters(bool flag) const {
    // Without the link a default selection is sent, so all seven keys are present in the text.
    const ModeSelection m = S().links.modeSelection ? S().links.modeSelection() : ModeSelection{};
    nlohmann::json j;
    j["0"] = m.gameMode;
    j["1"] = m.map;
    j["2"] = m.additionalOption;
    j["3"] = S().rn;
    j["4"] = flag;  // true: created by joining a new game
    j["5"] = S().pc;
    j["6"] = m.teamSize;
    return j.dump();
}

Realtime::RoomOptions PhotonConnectionManager::CreateRoomOptions(bool open, bool visible, bool flag) const {
    Realtime::RoomOptions options;
    options.isOpen = open;
    options.isVisible = visible;
    options.pluginOptions = PluginParameters(flag);
    return options;
}

void PhotonConnectionManager::DevJoinLastGame() {
    const std::string room = PrefsStorage::Instance().GetStringOrEmpty(DevLastGameRoomKey);
    // A rejoin already waiting is not started a second time.
    if (room.empty() || devWaiting_) return;
    const auto info = Engine::JsonText::Parse<nlohmann::json>(PrefsStorage::Instance().GetStringOrEmpty(DevLastGameModeInfoKey), nullptr, false);
    // Anything but a JSON object yields the end iterator, and the next test then returns before
    // the value is touched. Only a whole-number GameMode equal to GemsGrab goes on.
    const auto mode = info.is_object() ? info.find("GameMode") : info.end();
    if (mode == info.end() || !mode->is_number_integer() || mode->get<int32_t>() != static_cast<int32_t>(GameMode::GemsGrab)) {
        return;
    }
    // Makes OnJoinedRoom restore the mode from the developer's copy, which Disconnect does not
    // clear. It is reset after the join or when the join cannot be sent.
    devFlag_ = true;
    Connect(ConnectionMode::Reconnect, room, LastPlayerTeam());
    devWaiting_ = true;
    devProgress_ = 0.0;
}

// Up to five seconds for the client to be ready, then the join; a join that cannot be sent ends it.
void PhotonConnectionManager::AdvanceDevRejoin() {
    auto& c = Client();
    // Progress is the share of the waiting time used up, so 1.0 is the limit. When it runs out the
    // join is tried anyway, and its result decides.
    if (!c.IsConnectedAndReady() && devProgress_ <= 1.0) {
        devProgress_ += Engine::Time::deltaTime() / kDevRejoinSeconds;
        return;
    }
    devWaiting_ = false;
    if (!c.JoinRoom(roomName_)) {
        devFlag_ = false;
        Disconnect();
    }
}

void PhotonConnectionManager::OnConnectedToMaster() {
    auto& c = Client();
    if (!selfHosted) PublishUserId();
    if (devWaiting_) return;  // the developer rejoin sends the join itself
    if (mode_ == ConnectionMode::Reconnect) {
        // A reconnect only joins: if the room has closed, the attempt must fail rather than open
        // an empty one.
        c.JoinRoom(roomName_);
    } else if (mode_ == ConnectionMode::NewGame) {
        Realtime::RoomOptions options;
        options.isOpen = true;
        // The room is open but unlisted, so players reach it by the name they were given. Whoever
        // comes first creates it, the others join.
        options.isVisible = false;
        options.pluginOptions = PluginParameters();
        c.JoinOrCreateRoom(roomName_, options);
    }
}

void PhotonConnectionManager::OnFailedToConnect(Realtime::DisconnectCause) {
    // Starts over from the stored room, which goes through the full wait and connect steps again.
    if (mode_ == ConnectionMode::Reconnect) TryReconnect();
}

void PhotonConnectionManager::OnJoinedRoom() {
    auto& s = S();
    auto& c = Client();
    // A join in another mode skips the player setup and scene load and only updates the stored
    // room and mode.
    if (mode_ == ConnectionMode::NewGame || mode_ == ConnectionMode::Reconnect) {
        if (mode_ == ConnectionMode::Reconnect) {
            // Read before the stored mode is overwritten at the end of this method.
            std::optional<std::string> info = LastGameModeInfo();
            if (devFlag_) {
                std::string dev = PrefsStorage::Instance().GetStringOrEmpty(DevLastGameModeInfoKey);
                info = dev.empty() ? std::nullopt : std::optional<std::string>(std::move(dev));
            }
            // Preference text can be damaged; a value that is no JSON object is dropped, and the
            // rejoin goes on with the current selection.
            if (info && !Engine::JsonText::Parse<nlohmann::json>(*info, nullptr, false).is_object()) {
                Engine::Debug::LogError("[PhotonConnectionManager] stored mode information is not JSON: ignored");
                info.reset();
            }
            if (info && s.links.setGemsGrabSelection) s.links.setGemsGrabSelection(*info);
        }
        // Until the match scene wakes: a rejoining client too, or the room's cached players would be
        // made in the scene being replaced and lost with it.
        c.SetIncomingPaused(true);
        ShowReconnectWindow(false);
        const int32_t actor = c.LocalActor();
        // The team this connection was made for: matchmaking's, or the stored one of a rejoin.
        RealtimePlayerProperties::SetTeam(c, actor, team_ >= 0 ? team_ : LastPlayerTeam());
        if (s.links.localPlayer) {
            const LocalPlayerInfo me = s.links.localPlayer();
            // Set again after Connect did so, from a fresh reading of the local player that also
            // feeds the properties below.
            c.SetNickName(me.nickname);
            RealtimePlayerProperties::SetCharacter(c, actor, me.character);
            RealtimePlayerProperties::SetSkin(c, actor, me.skin);
            RealtimePlayerProperties::SetCharacterLevel(c, actor, me.characterLevel);
            RealtimePlayerProperties::SetCharacterEquippedAbilities(c, actor, me.abilities);
        }
        // Room properties are the room owner's to set.
        if (!s.matchmakingPlayers.empty() && c.IsRoomOwner()) {
            c.SetRoomProperties({{RoomPropertyNames::ExpectedRealPlayersInRoom,
                                  static_cast<int32_t>(s.matchmakingPlayers.size())}});
        }
        // Comes after the pause and the player properties, so the scene starts with both in place.
        if (s.links.loadMatchScene) s.links.loadMatchScene();
    }
    SetLastGameRoom(roomName_);
    PrefsStorage::Instance().SetString(DevLastGameRoomKey, roomName_);
    // Asked only now, so that on a rejoin it can reflect the selection restored above.
    const auto info = s.links.currentModeInfo ? s.links.currentModeInfo() : std::nullopt;
    SetLastGameModeInfo(info);
    PrefsStorage::Instance().SetString(DevLastGameModeInfoKey, info.value_or(std::string()));
    devFlag_ = false;
}

void PhotonConnectionManager::OnRoomJoinFailed(int16_t code, const std::string&) {
    // The service may still hold the dropped session as active in the room, so the same join is
    // sent again. Any other failure ends the attempt and goes to the lobby.
    if (mode_ == ConnectionMode::Reconnect && code == Realtime::RoomError::ActiveUserAlreadyInRoom) {
        Client().JoinRoom(roomName_);
    } else {
        ShowReconnectWindow(false);
        Disconnect();
        if (S().links.loadLobby) S().links.loadLobby();
    }
    S().connectionLost.Raise();
}

void PhotonConnectionManager::OnConnectionFailed(Realtime::DisconnectCause) {
    auto& s = S();
    // Three outcomes: before the match starts, listeners are told and the lobby loads; in a
    // running GemsGrab match a reconnect is tried and the player stays; in any other running mode
    // the lobby loads without the event.
    const bool started = s.links.matchStarted && s.links.matchStarted();
    if (!started) {
        s.connectionLost.Raise();
    } else if (s.links.modeSelection && s.links.modeSelection().gameMode == static_cast<int32_t>(GameMode::GemsGrab)) {
        TryReconnect();
        return;
    }
    ReturnToLobby();
}

void PhotonConnectionManager::ReturnToLobby() {
    // Disconnects first, so the lobby does not load with a live connection or a stored game to
    // rejoin.
    Disconnect();
    if (S().links.setLobbyConnectionLost) S().links.setLobbyConnectionLost();
    if (S().links.loadLobby) S().links.loadLobby();
}

void PhotonConnectionManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PhotonConnectionManager>("PhotonConnectionManager")
        .Field("protocolVersion", &PhotonConnectionManager::protocolVersion)
        .Reference("reconnectWindowObj", &PhotonConnectionManager::reconnectWindowObj);
}

}  // namespace Quillory::Match

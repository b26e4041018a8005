/*
 * Opens a game room by hand, either as the owner who creates it or as a guest who joins one, and
 * starts the match for everyone in it. Show and StartTraining lead through Open to Connect, whose
 * routine waits until OnJoinedRoomHandler sets joined_. Failed attempts set retryIn_, which Update
 * counts down before it calls Connect again. The start travels as a networked call: StartGameClick
 * sends it, OnEventFired checks the sender, and OnStartGame loads the scene. The camera and
 * spectator choices live in the world's statics, not in the component.
 */
#include "modes/start/DevGameStartController.h"

#include <algorithm>
#include <exception>

#include "core/scene/SceneLoader.h"
#include "core/settings/Defs.h"
#include "core/tools/RandomSource.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/room/PhotonEventsHandler.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/room/SenderRules.h"
#include "match/stats/PlayerStatistics.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/slots/BuildScenes.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/sync/ProgressSyncManager.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Modes {

namespace {
using CM = Match::PhotonConnectionManager;
using Props = Match::RealtimePlayerProperties;
using Events = Match::PhotonEventsHandler::Events;
constexpr int32_t kCharacterCount = static_cast<int32_t>(DevGameStartController::CharacterNames.size());

// A property that is missing or has another type counts as false, so a caller need not check the
// type first.
bool Bool(const Realtime::RealtimeTable& t, const char* key) {
    const Realtime::RealtimeValue* v = t.Find(key);
    return v && v->Is(Realtime::ValueType::Bool) && v->AsBool();
}
}  // namespace

DevGameStartController::Statics& DevGameStartController::S() {
    return Engine::World::Current().Statics<DevGameStartController>();
}

DevGameStartController* DevGameStartController::Instance() { return S().instance.Get(); }

Realtime::RealtimeClient& DevGameStartController::Client() const { return Realtime::RealtimeClient::Of(*world()); }

void DevGameStartController::SetText(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

// The mark is a property each client sets on itself in Open; a null player has none.
bool DevGameStartController::IsGameOwner(const Realtime::RealtimePlayer* player) {
    return player && Bool(player->properties, GameOwnerKey);
}

// ---- lifecycle ----

void DevGameStartController::Awake() {
    S().instance = this;
    key_ = Engine::EventKey::Of(this);
    using H = Match::PhotonEventsHandler;
    // All room handlers share one key, and OnDestroy removes them event by event. A handler added
    // here needs its own Remove there, or it would be called on a destroyed component.
    H::AddHandler(&Events::connectedToMaster, key_, [this] { OnConnectedToService(); });
    H::AddHandler(&Events::failedToConnect, key_, [this](Realtime::DisconnectCause) { OnConnectionAttemptFailed(); });
    H::AddHandler(&Events::roomCreationFailed, key_, [this](int16_t, const std::string&) { OnConnectionAttemptFailed(); });
    H::AddHandler(&Events::roomJoinFailed, key_, [this](int16_t, const std::string&) { OnConnectionAttemptFailed(); });
    H::AddHandler(&Events::randomJoinFailed, key_, [this](int16_t, const std::string&) { OnConnectionAttemptFailed(); });
    H::AddHandler(&Events::disconnected, key_, [this] { OnConnectionAttemptFailed(); });
    H::AddHandler(&Events::joinedRoom, key_, [this] { OnJoinedRoomHandler(); });
    H::AddHandler(&Events::playerEntered, key_, [this](const Realtime::RealtimePlayer& p) { OnPlayerEntered(p); });
    H::AddHandler(&Events::playerLeft, key_, [this](const Realtime::RealtimePlayer&) { OnPlayerLeft(); });
    H::AddHandler(&Events::playerPropertiesChanged, key_,
                  [this](const Realtime::RealtimePlayer&, const Realtime::RealtimeTable&) { RefreshTeamTables(); });
    if (auto* toggle = spectatorButton.Get()) {
        // The subscription is detached, so it does not end by itself; the token is kept for
        // OnDestroy to remove it.
        spectatorToken_ = toggle->onChange.Add([this](bool on) { OnSpectatorToggled(on); }).Detach();
        spectatorSubscribed_ = true;
        toggle->Set(S().SpectatorMode, false);
    }
}

void DevGameStartController::OnDestroy() {
    auto* w = Engine::World::CurrentOrNull();
    // The world may already be gone at shutdown. This check must come before S(), which needs a
    // current world.
    if (!w) return;
    // Cleared only if it still points here, so a newer instance that has taken over stays
    // registered.
    if (S().instance.Get() == this) S().instance = nullptr;
    auto& e = Match::PhotonEventsHandler::Of(*w);
    e.connectedToMaster.Remove(key_);
    e.failedToConnect.Remove(key_);
    e.roomCreationFailed.Remove(key_);
    e.roomJoinFailed.Remove(key_);
    e.randomJoinFailed.Remove(key_);
    e.disconnected.Remove(key_);
    e.joinedRoom.Remove(key_);
    e.playerEntered.Remove(key_);
    e.playerLeft.Remove(key_);
    e.playerPropertiesChanged.Remove(key_);
    if (spectatorSubscribed_) {
        if (auto* toggle = spectatorButton.Get()) toggle->onChange.Remove(spectatorToken_);
        spectatorSubscribed_ = false;
    }
}

// A waiting retry counts down in real time, so a paused game does not hold it back.
void DevGameStartController::Update() {
    if (!retryIn_) return;
    *retryIn_ -= Engine::Time::unscaledDeltaTime();
    if (*retryIn_ > 0.0f) return;
    // Cleared before Connect, because OnConnectionAttemptFailed ignores a failure while a retry is
    // pending; a failure raised during the call can then schedule the next one.
    retryIn_.reset();
    if (connecting_) Connect();
}

std::optional<float> DevGameStartController::RetryIn() const { return retryIn_; }

// ---- opening and connecting ----

void DevGameStartController::Show(bool isOwner, std::function<void()> onClose) {
    // Undoes what StartTraining may have set, so a room opened by hand waits for the start button.
    autoStart_ = false;
    isOwner_ = isOwner;
    onClose_ = std::move(onClose);
    Open();
}

void DevGameStartController::Open() {
    if (auto* creating = gameCreatingContainerObj.Get()) creating->SetActive(isOwner_);
    if (auto* joining = gameJoiningContainerObj.Get()) joining->SetActive(!isOwner_);
    // Forgets the room of an earlier session; otherwise JoinOrCreateRoom would try to rejoin it by
    // name instead of creating or searching.
    roomName_.reset();
    // Must come before Connect, which gives up at once while the container is inactive.
    if (auto* ui = uiContainer.Get()) ui->SetActive(true);
    RefreshOnShow();
    // Set on both roles, so a client that owned an earlier game and now joins as a guest loses the
    // mark.
    Client().SetLocalPlayerProperties(Realtime::RealtimeTable{{GameOwnerKey, Realtime::RealtimeValue(isOwner_)}});
    Connect();
}

void DevGameStartController::RefreshOnShow() {
    SetText(camButtonLabel, S().useOrthographicCam ? "Cam: O" : "Cam: P");
    team_ = Props::GetTeam(Client().LocalPlayer());
    SetText(currentBrTeamLabel, std::to_string(team_));
    botsCount_ = S().links.botsCount ? S().links.botsCount() : 0;
    SetText(botsCountLabel, "Bots: " + std::to_string(botsCount_));
    if (auto* notice = screenCaptureNotification.Get()) {
        // The notice appears only when the connection manager uses a protocol version other than
        // its default.
        const auto* cm = CM::Instance();
        notice->SetActive(cm && cm->protocolVersion != cm->DefaultProtocolVersion());
    }
}

// Has two roles. The first call sets connecting_ and starts the routine; while the routine runs,
// each further call, whether from the routine itself or from a retry, makes one attempt.
void DevGameStartController::Connect() {
    if (auto* ui = uiContainer.Get(); ui && !ui->activeInHierarchy()) return;
    joined_ = false;
    if (connecting_) {
        // An attempt starting now replaces the waiting retry, so the two do not follow each other.
        retryIn_.reset();
        SetText(connectionStatusLabel, roomName_ ? "Reconnecting..." : "Connecting...");
        // When the client is ready the room is requested at once. Otherwise the connection is
        // cleared first, and the request comes from OnConnectedToService once the service reports
        // a connection.
        if (Client().IsConnectedAndReady()) {
            JoinOrCreateRoom();
        } else if (auto* cm = CM::Instance()) {
            cm->ClearConnection();
        }
        return;
    }
    // Set before the routine starts, because the routine calls Connect itself and must reach the
    // attempt branch above; with the flag still false it would start another routine.
    connecting_ = true;
    connect_ = StartCoroutine(ConnectRoutine());
}

Engine::Routine DevGameStartController::ConnectRoutine() {
    if (auto* c = connectingUIObj.Get()) c->SetActive(true);
    // An existing session is dropped first and given a frame before the first attempt. A retry
    // that the disconnection may schedule is discarded by the Connect call below.
    if (Client().IsConnecting() || Client().IsConnected()) Client().Disconnect();
    co_await Engine::NextFrame{};
    Connect();
    while (!joined_) co_await Engine::NextFrame{};
    if (auto* c = connectingUIObj.Get()) c->SetActive(false);
    // Runs only after the join, since it counts the teams of the players in the room. The team
    // label is refreshed after it to show the team just chosen.
    BalanceTeam();
    RefreshTeamTables();
    RefreshOwnerState();
    RefreshTeamNumber();
    // From here on a lost connection is no longer retried, because OnConnectionAttemptFailed acts
    // only while this flag is set.
    connecting_ = false;
    connect_ = Engine::RoutineHandle();
    if (autoStart_) StartGameClick();
}

// Failures are retried while the connect routine runs, after a growing pause: an immediate retry
// of a service that refuses would spin every frame.
void DevGameStartController::OnConnectionAttemptFailed() {
    // One broken attempt can raise several events, for example a failed join followed by a
    // disconnection. Only the first schedules a retry, so the pause grows once per attempt.
    if (!connecting_ || retryIn_) return;
    auto& c = Client();
    // A client that is still connecting or already in a room has not finally failed, so the event
    // is ignored.
    if (c.IsConnecting() || c.InRoom()) return;
    if (auto* cm = CM::Instance(); cm && cm->Connecting()) return;
    retryIn_ = backoff_.Take();
}

void DevGameStartController::OnConnectedToService() {
    auto* cm = CM::Instance();
    if (cm && cm->Mode() != CM::ConnectionMode::None) return;  // matchmaking's or a reconnection's
    // A connection made while this screen is not connecting must not create or join a room.
    if (!connecting_) return;
    JoinOrCreateRoom();
}

void DevGameStartController::JoinOrCreateRoom() {
    auto& c = Client();
    // A known room name comes first for both roles, so after a dropped connection even the owner
    // goes back to the same room and does not create a second one.
    if (roomName_) {
        c.JoinRoom(*roomName_);
    } else if (isOwner_) {
        Realtime::RoomOptions options;
        // A training room that starts by itself is created closed and hidden, so guests searching
        // for a random room do not land in it.
        if (auto* cm = CM::Instance()) options = cm->CreateRoomOptions(!autoStart_, !autoStart_, false);
        else options.isOpen = options.isVisible = !autoStart_;
        c.CreateRoom(std::string(), options);
    } else {
        c.JoinRandomRoom();
    }
    RefreshTeamNumber();
}

void DevGameStartController::OnJoinedRoomHandler() {
    // A join made in another connection mode belongs to matchmaking or a reconnection and must not
    // change this screen's state.
    if (auto* cm = CM::Instance(); cm && cm->Mode() != CM::ConnectionMode::None) return;
    if (!connecting_ && !uiContainer) return;
    auto& c = Client();
    PublishLocalPlayer();
    const auto me = CM::S().links.localPlayer ? CM::S().links.localPlayer() : Match::LocalPlayerInfo{};
    const auto it = std::find(CharacterNames.begin(), CharacterNames.end(), me.character);
    // A character missing from the list selects index 0 for the arrow buttons, while the label
    // still shows the real name.
    characterIndex_ = it == CharacterNames.end() ? 0 : static_cast<int32_t>(it - CharacterNames.begin());
    SetText(currentCharacterName, me.character);
    // Remembered so that a later attempt can rejoin this room by name.
    if (const auto* room = c.CurrentRoom()) roomName_ = room->name;
    // Ends the wait in ConnectRoutine; the next pause after a failure starts again from the
    // beginning.
    joined_ = true;
    backoff_.Reset();
    RefreshTeamNumber();
    // The game owner writes the mode when it sees this player enter, usually after this join.
    if (!isOwner_ && Props::GetGameModeInfo(c.LocalPlayer())) AdoptOwnersMode();
    Props::SetOnGameMap(c, c.LocalActor(), false);
}

void DevGameStartController::PublishLocalPlayer() {
    auto& c = Client();
    const auto& link = CM::S().links.localPlayer;
    // Without the link nothing is published and the properties stay as they were.
    if (!link) return;
    const Match::LocalPlayerInfo me = link();
    const int32_t actor = c.LocalActor();
    c.SetNickName(me.nickname);
    Props::SetCharacter(c, actor, me.character);
    Props::SetSkin(c, actor, me.skin);
    Props::SetCharacterLevel(c, actor, me.characterLevel);
    Props::SetCharacterEquippedAbilities(c, actor, me.abilities);
}

// Reads the mode from the local player's own property, where the game owner writes it in
// OnPlayerEntered. Every refusal returns null and, apart from a missing room, is logged. The
// caller must treat null as having no mode to play.
std::shared_ptr<const GameModeSlotInfo> DevGameStartController::TrustedModeInfo(const Realtime::RealtimeClient& client) {
    const auto* room = client.CurrentRoom();
    if (!room) return nullptr;
    const auto text = Props::GetGameModeInfo(client.LocalPlayer());
    if (!text) {
        Engine::Debug::LogError("[DevGameStartController] no mode information from the game owner");
        return nullptr;
    }
    // The text is accepted when this client owns the room or when the room's owner carries the
    // game owner mark. If ownership has passed to an ordinary guest, the text is refused.
    if (client.RoomOwnerActor() != client.LocalActor() && !IsGameOwner(room->Find(client.RoomOwnerActor()))) {
        Engine::Debug::LogError("[DevGameStartController] mode information refused: the room owner is not the game owner");
        return nullptr;
    }
    auto info = std::make_shared<GameModeSlotInfo>();
    // Parsing throws on broken JSON, an unknown mode or a field of the wrong type; the catch turns
    // each of these into a refusal so that none escapes into the event handling.
    try {
        from_json(Engine::JsonText::Parse(*text), *info);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[DevGameStartController] malformed mode information: ") + e.what());
        return nullptr;
    }
    // The map name becomes the scene to load, so it must be one the build contains.
    if (!GameModesSelection::BuildScenes::Contains(info->Map)) {
        Engine::Debug::LogError("[DevGameStartController] mode information refused: \"" + info->Map +
                                "\" is not a scene of this build");
        return nullptr;
    }
    return info;
}

bool DevGameStartController::AdoptOwnersMode() {
    auto info = TrustedModeInfo(Client());
    // A refusal leaves the current selection and the stored last mode untouched.
    if (!info) return false;
    GlobalGameModeInfo::SetGemsGrabSelection(info);
    Engine::Json j;
    to_json(j, *GlobalGameModeInfo::Selection());
    // The connection manager also gets the mode as JSON text, taken from the selection just set.
    CM::SetLastGameModeInfo(j.dump());
    return true;
}

void DevGameStartController::OnPlayerEntered(const Realtime::RealtimePlayer& player) {
    // Only the owner hands out the mode, and it writes to the entering player's properties, one
    // player at a time. With no selection nothing is written, and that guest cannot start.
    if (isOwner_ && !IsGameOwner(&player)) {
        if (const auto selection = GlobalGameModeInfo::Selection()) {
            Engine::Json j;
            to_json(j, *selection);
            Props::SetGameModeInfo(Client(), player.actorNumber, j.dump());
        }
    }
    RefreshTeamTables();
    RefreshOwnerState();
}

void DevGameStartController::OnPlayerLeft() {
    RefreshTeamTables();
    RefreshOwnerState();
}

// The realtime layer cannot change a room's visibility once it is created; the label follows.
void DevGameStartController::RefreshOwnerState() {
    const auto* room = Client().CurrentRoom();
    bool owner = false;
    if (room) {
        // One marked player is enough, whoever owns the room; with no room the label reports the
        // owner as gone.
        for (const auto& [actor, p] : room->players) owner = owner || IsGameOwner(&p);
    }
    SetText(stateLabel, owner ? "Waiting for game start..." : "Game owner disconnected");
}

void DevGameStartController::RefreshTeamNumber() {
    team_ = Props::GetTeam(Client().LocalPlayer());
    SetText(currentBrTeamLabel, std::to_string(team_));
}

void DevGameStartController::RefreshTeamTables() {
    if (S().links.refreshTeamTables) S().links.refreshTeamTables();
}

void DevGameStartController::BalanceTeam() {
    auto& c = Client();
    // The own team is cleared first and then skipped in the count, so a number left from an
    // earlier room cannot tip the balance.
    Props::SetTeam(c, c.LocalActor(), 0);
    int32_t first = 0;
    int32_t second = 0;
    if (const auto* room = c.CurrentRoom()) {
        for (const auto& [actor, p] : room->players) {
            if (actor == c.LocalActor()) continue;  // just set to 0
            const int32_t t = Props::GetTeam(&p);
            if (t == 1) ++first;
            if (t == 2) ++second;
        }
    }
    // The smaller team gets the player: with 2 in the first and 1 in the second the result is 2. A
    // tie is settled at random on the next line.
    int32_t team = first < second ? 1 : 2;
    if (first == second) team = Core::RandomSource::Shared().Next(2) == 0 ? 1 : 2;
    Props::SetTeam(c, c.LocalActor(), team);
}

// ---- the start ----

void DevGameStartController::StartGameClick() {
    if (auto* v = view.Get()) {
        // Sent to everyone through the server, the sender included, so the owner also starts from
        // the received call and not directly from the click.
        v->SendCall(StartGameRPC, Realtime::RealtimeTarget::AllViaServer,
                    {Realtime::RealtimeValue(S().useOrthographicCam)});
    } else {
        Engine::Debug::LogError("[DevGameStartController] no networked view: the start call cannot be sent");
    }
}

bool DevGameStartController::OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) {
    // False leaves the event to others. A start call that is dropped below still returns true,
    // because it has been dealt with.
    if (code != StartGameRPC) return false;
    // The argument types are checked before args.Bool(0) is read.
    if (!args.Matches({Realtime::ValueType::Bool})) {
        Match::SenderRules::LogDropped("DevGameStartController", code, args, "malformed arguments");
        return true;
    }
    const auto* room = Client().CurrentRoom();
    // A button press alone starts nothing: the sender must be in the room and carry the game owner
    // mark, so a guest's start call is dropped by every receiver.
    if (!room || !IsGameOwner(room->Find(args.Sender()))) {
        Match::SenderRules::LogDropped("DevGameStartController", code, args, "the sender is not the game owner");
        return true;
    }
    OnStartGame(args.Bool(0));
    return true;
}

void DevGameStartController::OnStartGame(bool useOrthographic) {
    auto& c = Client();
    // Team 0 means no team has been chosen yet, as before BalanceTeam has run. Such a player
    // leaves and does not enter the match.
    if (Props::GetTeam(c.LocalPlayer()) == 0) {
        Close();
        return;
    }
    // A guest needs the owner's mode before loading, since it names the map; without it the screen
    // closes. The owner already holds the selection.
    if (!isOwner_ && !AdoptOwnersMode()) {
        Close();
        return;
    }
    S().useOrthographicCam = useOrthographic;
    // Incoming events are paused before loading begins, so they are not delivered while the scenes
    // change.
    c.SetIncomingPaused(true);
    if (auto* loader = Core::SceneLoader::Instance()) loader->LoadMatchScene(false);
}

void DevGameStartController::StartTraining() {
    auto info = std::make_shared<GameModeSlotInfo>();
    info->GameMode = Match::GameMode::BattleRoyaleTraining;
    info->Map = kTrainingMap;
    info->TitleKey = "key_0070";
    info->DescriptionKey = "key_0333";
    GlobalGameModeInfo::SetCommonSelection(info);
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::Analytics);
    // The event carries the number of the match about to start: after 4 battles it is
    // "StartFinding_5".
    const int32_t matches = Match::PlayerStatistics::Get(Match::PlayerStatistics::AllBattles);
    Analytics::AnalyticsEvents::SendEvent10(Analytics::InhouseAnalytics::Instance(), 0,
                                            "StartFinding_" + std::to_string(matches + 1), std::string());
    sync.EndChanges();
    const bool demo = Core::Defs::IsDemoBuild();
    if (auto* loader = Core::SceneLoader::Instance()) {
        // A demo build loads the mode directly and opens no room; other builds show the loading
        // screen while the room is prepared.
        if (demo) loader->LoadGameMode(GlobalGameModeInfo::ViewOf(info), false);
        else loader->ShowLoadingScreen(false);
    }
    // Both flags must be set before Open, which uses them to pick the panel, create the room and
    // start once joined.
    isOwner_ = true;
    autoStart_ = true;
    SetBots(kTrainingBots);
    if (!demo) Open();
}

void DevGameStartController::Close() {
    // The routine is stopped and connecting_ cleared before the disconnection, so the event it
    // raises is not taken for a failure and retried.
    if (connect_) StopCoroutine(connect_);
    connect_ = Engine::RoutineHandle();
    connecting_ = false;
    retryIn_.reset();
    if (auto* cm = CM::Instance()) cm->Disconnect();
    if (auto* ui = uiContainer.Get()) ui->SetActive(false);
    if (onClose_) {
        // The callback is moved out and the member cleared before the call, so it runs once, and a
        // Show made inside it can store a new callback without losing it.
        auto cb = std::move(onClose_);
        onClose_ = nullptr;
        cb();
    }
}

// ---- buttons ----

void DevGameStartController::ChangeCamClick() {
    // Changes only the local choice; the other players receive it as the argument of the start
    // call, which overwrites their own.
    S().useOrthographicCam = !S().useOrthographicCam;
    SetText(camButtonLabel, S().useOrthographicCam ? "Cam: O" : "Cam: P");
}

void DevGameStartController::ShowCharacterName() { SetText(currentCharacterName, CharacterNames[characterIndex_]); }

void DevGameStartController::ApplyCharacter() {
    // The choice is passed on before publishing, because PublishLocalPlayer asks the localPlayer
    // link for the character and does not use characterIndex_.
    if (S().links.selectCharacter) S().links.selectCharacter(CharacterNames[characterIndex_]);
    if (Client().InRoom()) PublishLocalPlayer();
}

void DevGameStartController::LeftCharacterClick() {
    // The list wraps round: left from index 0 goes to the last character, and right from the last
    // goes to 0.
    characterIndex_ = characterIndex_ <= 0 ? kCharacterCount - 1 : characterIndex_ - 1;
    ShowCharacterName();
    ApplyCharacter();
}

void DevGameStartController::RightCharacterClick() {
    characterIndex_ = characterIndex_ >= kCharacterCount - 1 ? 0 : characterIndex_ + 1;
    ShowCharacterName();
    ApplyCharacter();
}

void DevGameStartController::RandomCharacterClick() {
    characterIndex_ = Core::RandomSource::Shared().Next(kCharacterCount);
    ShowCharacterName();
    ApplyCharacter();
}

void DevGameStartController::ApplyTeam() {
    auto& c = Client();
    Props::SetTeam(c, c.LocalActor(), team_);
    SetText(currentBrTeamLabel, std::to_string(team_));
}

void DevGameStartController::PreviousTeam() {
    // Teams run from 1 to kTeams and wrap at both ends. From 0, the unset team, this goes to
    // kTeams and NextTeam goes to 1, so neither button ever selects 0, which OnStartGame refuses.
    team_ = team_ <= 1 ? kTeams : team_ - 1;
    ApplyTeam();
}

void DevGameStartController::NextTeam() {
    team_ = team_ >= kTeams ? 1 : team_ + 1;
    ApplyTeam();
}

void DevGameStartController::SetBots(int32_t count) {
    // The count is stored as given; the wrapping between 0 and kMaxBots is done by the two buttons
    // below.
    botsCount_ = count;
    if (S().links.setBotsCount) S().links.setBotsCount(count);
    SetText(botsCountLabel, "Bots: " + std::to_string(count));
}

// Stepping down from 0 gives kMaxBots, and stepping up from kMaxBots gives 0.
void DevGameStartController::LessBots() { SetBots(botsCount_ <= 0 ? kMaxBots : botsCount_ - 1); }
void DevGameStartController::MoreBots() { SetBots(botsCount_ >= kMaxBots ? 0 : botsCount_ + 1); }

void DevGameStartController::ShuffleTeams() {
    if (S().links.shuffleTeams) S().links.shuffleTeams();
}

void DevGameStartController::AllSoloTeams() {
    if (S().links.allSoloTeams) S().links.allSoloTeams();
}

void DevGameStartController::CloseCaptureScreenNotif() {
    if (auto* notice = screenCaptureNotification.Get()) notice->SetActive(false);
}

// Kept in the world's statics, so the next instance shows the same choice in Awake.
void DevGameStartController::OnSpectatorToggled(bool on) { S().SpectatorMode = on; }

bool DevGameStartController::InvokeClick(std::string_view method) {
    using Fn = void (DevGameStartController::*)();
    // Maps method names to handlers. A new button handler can be called by name only after it is
    // added here.
    static constexpr std::pair<std::string_view, Fn> kButtons[] = {
        {"StartTraining", &DevGameStartController::StartTraining},
        {"StartGameClick", &DevGameStartController::StartGameClick},
        {"ChangeCamClick", &DevGameStartController::ChangeCamClick},
        {"LeftCharacterClick", &DevGameStartController::LeftCharacterClick},
        {"RightCharacterClick", &DevGameStartController::RightCharacterClick},
        {"RandomCharacterClick", &DevGameStartController::RandomCharacterClick},
        {"PreviousTeam", &DevGameStartController::PreviousTeam},
        {"NextTeam", &DevGameStartController::NextTeam},
        {"LessBots", &DevGameStartController::LessBots},
        {"MoreBots", &DevGameStartController::MoreBots},
        {"ShuffleTeams", &DevGameStartController::ShuffleTeams},
        {"AllSoloTeams", &DevGameStartController::AllSoloTeams},
        {"CloseCaptureScreenNotif", &DevGameStartController::CloseCaptureScreenNotif},
        {"Close", &DevGameStartController::Close},
    };
    for (const auto& [name, fn] : kButtons) {
        if (name == method) {
            (this->*fn)();
            return true;
        }
    }
    // An unknown name runs nothing and is reported to the caller.
    return false;
}

void DevGameStartController::Register(Engine::ComponentRegistry& registry) {
    // Each string is the name under which a field is bound, so renaming one breaks the templates
    // that use it, even if the field itself keeps its name.
    registry.Register<DevGameStartController>("DevGameStartController")
        .Reference("view", &DevGameStartController::view)
        .Reference("uiContainer", &DevGameStartController::uiContainer)
        .Reference("connectingUIObj", &DevGameStartController::connectingUIObj)
        .Reference("connectionStatusLabel", &DevGameStartController::connectionStatusLabel)
        .Reference("teamsTables", &DevGameStartController::teamsTables)
        .Reference("gameCreatingContainerObj", &DevGameStartController::gameCreatingContainerObj)
        .Reference("gameJoiningContainerObj", &DevGameStartController::gameJoiningContainerObj)
        .Reference("stateLabel", &DevGameStartController::stateLabel)
        .Reference("camButtonLabel", &DevGameStartController::camButtonLabel)
        .Reference("currentBrTeamLabel", &DevGameStartController::currentBrTeamLabel)
        .Reference("currentCharacterName", &DevGameStartController::currentCharacterName)
        .Reference("brContainer", &DevGameStartController::brContainer)
        .Reference("botsCountLabel", &DevGameStartController::botsCountLabel)
        .Reference("screenCaptureNotification", &DevGameStartController::screenCaptureNotification)
        .Reference("spectatorButton", &DevGameStartController::spectatorButton);
}

}  // namespace Quillory::Modes

/*
 * Takes one client from the loaded match scene to the start of the match and answers the room
 * calls that concern it. Awake publishes the instance and, offline, sets up a local room with a
 * relay; Start arms the ready time-out and the spawn steps, which Update advances frame by frame.
 * OnEventFired checks the senders of room calls and passes their content to services of the world,
 * or stores it for Update, as with the spawn side. The match counts as started once the steps
 * reach WaitReady and readyToStart_ is set.
 */
#include "match/scene/GameController.h"

#include <nlohmann/json.hpp>

#include "core/settings/Defs.h"

#include "match/player/camera/PlayerCameraController.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/room/OfflineServerRelay.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/room/SenderRules.h"
#include "match/scene/IEffectMarksRelay.h"
#include "match/scene/ILocalPlayerPlacement.h"
#include "match/scene/IMatchBots.h"
#include "match/scene/IMatchMobs.h"
#include "match/scene/IMatchModeDriver.h"
#include "match/scene/IMatchSession.h"
#include "match/scene/IMatchTaskProgress.h"
#include "match/scene/IOfflinePluginHost.h"
#include "match/scene/ISpawnZoneChoice.h"
#include "matchbase/IRandomDraw.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Services.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeRoom.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Match {

using C = RealtimeRpcCode;
using Realtime::RealtimeArgs;
using Realtime::RealtimeTarget;
using Realtime::ValueType;

namespace {
constexpr const char* kWho = "GameController";
}

GameController::GameController() = default;
GameController::~GameController() = default;

// The instance and the events are kept per world. S() and Instance() use the current world, while
// the methods below go through their own world(), so a controller writes to the world it belongs
// to.
GameController::Statics& GameController::S() { return Engine::World::Current().Statics<GameController>(); }
GameController* GameController::Instance() { return S().instance.Get(); }

namespace {
template <class I>
I& ServiceOf(const Engine::Component& c) {
    return Engine::Services::Of(*c.world()).Get<I>();
}
}  // namespace

IMatchSession& GameController::Session() const { return ServiceOf<IMatchSession>(*this); }
IMatchModeDriver& GameController::ModeDriver() const { return ServiceOf<IMatchModeDriver>(*this); }
ISpawnZoneChoice& GameController::SpawnZones() const { return ServiceOf<ISpawnZoneChoice>(*this); }
ILocalPlayerPlacement& GameController::Placement() const { return ServiceOf<ILocalPlayerPlacement>(*this); }

// Listeners of awoken rely on the order: when it is raised, the instance is published, the view
// has been looked up and the offline set-up has run. A view that was already set is kept.
void GameController::Awake() {
    auto& client = Realtime::RealtimeClient::Of(*world());
    client.SetIncomingPaused(false);
    world()->Statics<GameController>().instance = this;
    if (!view) view = gameObject()->GetComponent<Realtime::RealtimeView>();
    // A demo build plays its matches without the realtime service.
    if (Core::Defs::IsDemoBuild()) isOfflineMode = true;
    if (isOfflineMode) SetUpOffline();
    world()->Statics<GameController>().awoken.Raise();
}

void GameController::SetUpOffline() {
    auto& c = Realtime::RealtimeClient::Of(*world());
    OfflineServerRelay::Links rl;
    Engine::World* w = world();  // the relay lives no longer than this controller, nor its world
    // The links capture the world and look the service up at each call, so the relay gets the mode
    // that is current then, not the one at set-up.
    rl.currentMode = [w] { return Engine::Services::Of(*w).Get<IMatchSession>().CurrentMode(); };
    rl.handleCallToPlugin = [w](uint8_t code, const RealtimeArgs& args) {
        Engine::Services::Of(*w).Get<IOfflinePluginHost>().HandleCallToPlugin(code, args);
    };
    relay_ = std::make_unique<OfflineServerRelay>(c, rl);
    relay_->Begin();
    c.SetOfflineMode(true);
    // The join comes before the properties below, which are published to the room under the local
    // actor number. If it fails, set-up ends here with no team set and no plugin mode added.
    if (!c.JoinRandomRoom()) {
        Engine::Debug::LogError("[GameController] offline room could not be created", this);
        return;
    }
    const int32_t me = c.LocalActor();
    if (const auto local = Session().LocalPlayer()) {
        const LocalPlayerInfo& info = *local;
        c.SetNickName(info.nickname);
        RealtimePlayerProperties::SetUserID(c, me, info.playerId);
        RealtimePlayerProperties::SetCharacter(c, me, info.character);
        RealtimePlayerProperties::SetSkin(c, me, info.skin);
        RealtimePlayerProperties::SetCharacterLevel(c, me, info.characterLevel);
        RealtimePlayerProperties::SetCharacterEquippedAbilities(c, me, info.abilities);
    }
    const GameMode mode = Session().CurrentMode();
    if (IsBattleRoyaleFamily(mode)) {
        RealtimePlayerProperties::SetTeam(c, me, 1);
        ServiceOf<IOfflinePluginHost>(*this).AddBattleRoyalePluginMode(*relay_);
    } else {
        RealtimePlayerProperties::SetTeam(c, me, 0);
    }
}

void GameController::Start() {
    Realtime::RealtimeClient::Of(*world()).SetIncomingPaused(false);
    timeoutActive_ = true;
    readyTimeLeft_ = kReadyTimeout;
    CreateInGameUI();
    running_ = true;
    step_ = Step::OnGameMap;  // next frame
}

// The in-match interface, at the origin in the first-steps tutorial and 1000 units below it otherwise.
void GameController::CreateInGameUI() {
    auto& resources = Engine::Resources::Current();
    const auto t = resources.Exists(kInGameUIPrefab) ? resources.LoadTemplate(kInGameUIPrefab) : nullptr;
    if (!t) {
        Engine::Debug::LogError(std::string("[GameController] no \"") + kInGameUIPrefab + "\" interface", this);
        return;
    }
    const bool firstSteps = Session().CurrentMode() == GameMode::FirstStepsTutorial;
    if (auto* ui = resources.Instantiate(*t, nullptr)) ui->transform()->SetPosition(firstSteps ? glm::vec3(0) : glm::vec3(0, -1000, 0));
}

void GameController::Update() {
    // Start arms the time-out, so it covers the whole spawn sequence. Clearing timeoutActive_
    // makes the return to the lobby happen once, and the early return keeps this frame from
    // advancing the spawn.
    if (timeoutActive_ && !readyToStart_) {
        readyTimeLeft_ -= Engine::Time::deltaTime();
        if (readyTimeLeft_ <= 0.0) {
            timeoutActive_ = false;
            Engine::Debug::LogWarning("[GameController] no start within the ready time-out: back to the lobby", this);
            Session().DisconnectAndLoadLobby();
            return;
        }
    }
    AdvanceSpawn();
    AdvanceResumeCheck();
    // The side can arrive before the selection exists, so it is held until then. It is cleared
    // before use and thus applied once.
    if (pendingSpawnSide_ && SpawnZones().SpawnSelectionExists()) {
        const bool flag = *pendingSpawnSide_;
        pendingSpawnSide_.reset();
        ChooseMainSpawner(flag);
    }
}

void GameController::ChooseMainSpawner(bool flag) {
    const auto& c = Realtime::RealtimeClient::Of(*world());
    if (!c.CurrentRoom()) return;
    SpawnZones().SetMainChooser(IsMainChooser(c.LocalActor(), flag));
}

// The first teammate decides with the flag which of the two chooses the side; alone, one chooses.
bool GameController::IsMainChooser(int32_t actor, bool flag) const {
    const auto* room = Realtime::RealtimeClient::Of(*world()).CurrentRoom();
    if (!room) return false;
    const auto self = room->players.find(actor);
    if (self == room->players.end()) return false;
    const int32_t team = RealtimePlayerProperties::GetTeam(&self->second);
    for (const auto& [other, player] : room->players) {
        if (other == actor || RealtimePlayerProperties::GetTeam(&player) != team) continue;
        // For a given flag exactly one of two teammates passes: with actors 3 and 5, true picks 5
        // and false picks 3. Each client can work this out from the room alone, without a further
        // call.
        return !((flag && other >= actor) || (!flag && other < actor));
    }
    return true;
}

// Why a player's own zone claim is refused, or null: it names itself first and at most a teammate
// second, and it is its team's main chooser.
const char* GameController::ZoneClaimRefusal(const RealtimeArgs& args) const {
    const auto* room = Realtime::RealtimeClient::Of(*world()).CurrentRoom();
    if (!room) return "not from a player of the room";
    const auto sender = room->players.find(args.Sender());
    if (sender == room->players.end()) return "not from a player of the room";
    // Arguments 0 and 1 are the kind and the zone. A missing name reads as empty, which is refused
    // for the first player but means "no teammate" for the second.
    const std::string first = args.Count() > 2 ? args.String(2) : std::string();
    const std::string second = args.Count() > 3 ? args.String(3) : std::string();
    if (first.empty() || RealtimePlayerProperties::GetUserID(&sender->second) != first)
        return "not from the room owner or the room plugin, nor from the choosing player";
    if (!second.empty()) {
        const int32_t team = RealtimePlayerProperties::GetTeam(&sender->second);
        bool mate = false;
        for (const auto& [actor, player] : room->players) {
            mate = mate || (actor != args.Sender() && RealtimePlayerProperties::GetTeam(&player) == team &&
                            RealtimePlayerProperties::GetUserID(&player) == second);
        }
        if (!mate) return "the claim names a player outside the sender's team";
    }
    // Before the side's flag nobody knows the chooser of a team of two: only a player alone may claim.
    const bool chooser = spawnSide_ ? IsMainChooser(args.Sender(), *spawnSide_)
                                    : IsMainChooser(args.Sender(), true) && IsMainChooser(args.Sender(), false);
    // Without a flag both values had to pass. A lone player passes both; of actors 3 and 5, 3
    // passes only with false and 5 only with true, so both are refused until the flag is known.
    if (!chooser) return "the sender is not its team's main chooser";
    return nullptr;
}

void GameController::AdvanceSpawn() {
    auto& c = Realtime::RealtimeClient::Of(*world());
    // A finished step falls through, so several can complete in one frame; a step whose condition
    // is not met returns and is tried again next frame. step_ moves on before each fall-through,
    // so that the actions of a finished step, such as RequestSpawn, are not repeated.
    switch (step_) {
        case Step::Idle: return;
        case Step::OnGameMap:
            RealtimePlayerProperties::SetOnGameMap(c, c.LocalActor(), true);
            reconnect_ = Session().IsReconnect();
            ModeDriver().RequestSpawn(reconnect_);
            // Only a fresh spawn with the specific spawn option waits for the selection; a
            // reconnecting player goes straight on to the spawn points.
            waitSpawnSide_ = !reconnect_ && SpawnZones().SpecificSpawnOption();
            step_ = Step::WaitSpawnSide;
            [[fallthrough]];
        case Step::WaitSpawnSide:
            if (waitSpawnSide_) {
                if (!SpawnZones().SpawnSelectionExists()) return;
                waitSpawnSide_ = false;
                ChooseSpecificSpawnSide();
            }
            if (!reconnect_) Engine::Debug::LogError("WAIT SPAWN POINTS");
            step_ = Step::WaitSpawnPoints;
            [[fallthrough]];
        case Step::WaitSpawnPoints:
            if (!ModeDriver().SpawnPointsReceived()) return;
            if (!reconnect_) ServiceOf<IMatchMobs>(*this).StartMobs();
            {
                const glm::vec3 at = reconnect_ ? glm::vec3(0, -1000, 0) : glm::vec3(-1000, -1000, -1000);
                // The placement service may create the player itself; the controller does so only
                // when the answer is false. The return below leaves the readiness test to a later
                // frame.
                if (!Placement().CreateLocalPlayer(at, reconnect_)) CreateLocalPlayer(at, reconnect_);
            }
            step_ = reconnect_ ? Step::WaitRegistered : Step::WaitLocalPlayer;
            return;
        // The counts must be equal: with 4 players in the room and 3 registered the step waits.
        // The room is counted again each frame, so a player who leaves lowers the target.
        case Step::WaitRegistered:
            // Every room player's entity registered, so each peer can answer with its health.
            if (const auto n = Session().RegisteredPlayerCount(); !n || *n != RoomPlayerCount()) return;
            step_ = Step::WaitLocalPlayer;
            [[fallthrough]];
        case Step::WaitLocalPlayer:
            // Kept as a member because OnEventFired later uses it to send this player's health to
            // a returning peer.
            localController_ = ReadyLocalPlayer();
            if (!localController_) return;
            if (reconnect_) {
                step_ = Step::LastFrame;  // one more frame
                return;
            }
            ModeDriver().LocalPlayerSpawned();
            spawned_ = true;
            Engine::Debug::LogError("WAIT READY START GAME");
            step_ = Step::WaitReady;
            return;
        case Step::LastFrame:
            if (const auto local = Session().LocalPlayer()) {
                const std::string id = local->playerId;
                ModeDriver().SpawnReconnected(id, RealtimePlayerProperties::GetTeam(c.LocalPlayer()));
                // The single argument marks this as an announcement: peers receiving it in
                // OnEventFired answer with their health. It therefore has to come after
                // WaitRegistered, when the entities that health belongs to are present here.
                if (view) view->SendCall(Code(C::PlayerReconnectInfoRPC), RealtimeTarget::Others, {id});
            }
            spawned_ = true;
            step_ = Step::WaitReady;
            return;
        case Step::WaitReady:
            if (!readyToStart_) return;
            if (reconnect_) Placement().SnapCamera();
            // The state is settled before the event, so listeners of matchStarted find a started
            // controller, and Idle keeps the event from being raised again next frame.
            started_ = true;
            step_ = Step::Idle;
            world()->Statics<GameController>().matchStarted.Raise();
            return;
    }
}

void GameController::OnDestroy() {
    auto& s = world()->Statics<GameController>();
    // Another controller may already have put itself here in its own Awake; clearing without this
    // test would erase it.
    if (s.instance == this) s.instance = nullptr;
    auto& c = Realtime::RealtimeClient::Of(*world());
    if (c.InRoom()) RealtimePlayerProperties::SetOnGameMap(c, c.LocalActor(), false);
    resumeChecksLeft_ = 0;
    ServiceOf<IMatchTaskProgress>(*this).SendTaskProgress();
    timeoutActive_ = false;
    if (relay_) relay_->Stop();
}

size_t GameController::RoomPlayerCount() const {
    const auto* room = Realtime::RealtimeClient::Of(*world()).CurrentRoom();
    return room ? room->players.size() : 0;
}

void GameController::OnApplicationPause(bool paused) {
    if (paused) {
        ServiceOf<IMatchTaskProgress>(*this).SendTaskProgress();
        // A pause drops checks left over from an earlier resume; the next resume begins again with
        // two.
        resumeChecksLeft_ = 0;
        return;
    }
    resumeChecksLeft_ = 2;  // one second after the resume, and once more a second later
    resumeWait_ = kResumeCheckSeconds;
}

void GameController::AdvanceResumeCheck() {
    if (resumeChecksLeft_ <= 0) return;
    resumeWait_ -= Engine::Time::deltaTime();
    if (resumeWait_ > 0.0) return;
    // Restarting the wait spaces the two checks one interval apart. A check made before the match
    // has started is used up without effect, because the player may simply not have spawned yet.
    --resumeChecksLeft_;
    resumeWait_ = kResumeCheckSeconds;
    const bool playerMissing = !ReadyLocalPlayer();
    if (started_ && playerMissing) {
        resumeChecksLeft_ = 0;
        Engine::Debug::LogWarning("[GameController] the local player is gone after a resume: connection lost", this);
        Session().DisconnectAndFail();
    }
}

void GameController::SendPlayerIsReadyToStart() {
    const auto local = Session().LocalPlayer();
    if (view && local) {
        view->SendCall(Code(C::PlayerIsReadyToStartRPC), RealtimeTarget::Others, {local->playerId, true});
    }
}

void GameController::SendSynchColor(int32_t zone, const std::string& first, const std::string& second) {
    if (!view) return;
    // The order is fixed by the receiver: OnEventFired reads the kind at 0 and the zone at 1, and
    // it and ZoneClaimRefusal read the players at 2 and 3. Unless the room owner sends it, first
    // must be the sender's own user id.
    view->SendCall(Code(C::SynchColorRPC), RealtimeTarget::AllViaServerKept,
                   {static_cast<int32_t>(SynchColorKind::SetRespawnZoneButton), zone, first, second});
}

void GameController::ChooseSpecificSpawnSide() {
    if (!SpawnZones().SpecificSpawnOption()) return;
    // Only the room owner draws, so that the clients share one flag instead of each drawing their
    // own. A draw of 0.3 gives true, 0.5 gives false. The result is not stored here; the handler
    // of the call does that.
    if (!view || !Realtime::RealtimeClient::Of(*world()).IsRoomOwner()) return;
    const bool flag = ServiceOf<IRandomDraw>(*this).Random01() < 0.5f;
    view->SendCall(Code(C::SynchColorRPC), RealtimeTarget::AllViaServerKept,
                   {static_cast<int32_t>(SynchColorKind::SetRandomSpawnSelector), flag});
}

void GameController::PlaceAtSpawnPoint() {
    PlayerBaseEntity* player = LocalPlayer();
    const auto pose = SpawnZones().ChosenSpawnPoint();
    if (!player || !pose) {
        Engine::Debug::LogError("[GameController] no local player or spawn point to place it at", this);
        return;
    }
    Engine::Transform* t = player->transform();
    // The rotation has to be set first, because the sideways offset below is taken along right(),
    // which follows it.
    t->SetRotation(pose->rotation);
    glm::vec3 at = pose->position;
    const auto& c = Realtime::RealtimeClient::Of(*world());
    const auto* room = c.CurrentRoom();
    if (room && SpawnZones().SpecificSpawnOption()) {
        const int32_t me = c.LocalActor();
        const int32_t team = RealtimePlayerProperties::GetTeam(c.LocalPlayer());
        const std::string id = RealtimePlayerProperties::GetUserID(c.LocalPlayer());
        // Two teammates sharing a point are moved apart in opposite directions: with actors 3 and
        // 5, 5 adds kTeammateSpawnOffset along right() and 3 subtracts it, leaving twice the
        // offset between them. Entries with the local player's own user id are not taken for a
        // teammate, and without a teammate the point is used as it is.
        for (const auto& [actor, p] : room->players) {
            if (actor == me || RealtimePlayerProperties::GetTeam(&p) != team ||
                RealtimePlayerProperties::GetUserID(&p) == id)
                continue;
            // The lower actor number stands on the right of the shared point.
            at += t->right() * (actor < me ? kTeammateSpawnOffset : -kTeammateSpawnOffset);
            break;
        }
    }
    t->SetPosition(at);
    player->ApplyNetworkRotation(pose->rotation);
}

void GameController::SetLocalPlayer(PlayerBaseEntity* entity) { localPlayer_ = entity; }

void GameController::SetLocalPlayerController(PlayerController* controller) {
    localPlayerController_ = controller;
}

PlayerNetworkController* GameController::ReadyLocalPlayer() const {
    // An answer from the placement service is final, even if it holds null. Otherwise the entity's
    // controller is handed out only once the entity is initialized; until then AdvanceSpawn keeps
    // waiting, and a resume check counts the player as missing.
    if (const auto ready = Placement().LocalPlayerReady()) return *ready;
    PlayerBaseEntity* p = LocalPlayer();
    return p && p->IsInitialized() ? p->networkController.Get() : nullptr;
}

void GameController::CreateLocalPlayer(glm::vec3 position, bool reconnect) {
    auto& client = Realtime::RealtimeClient::Of(*world());
    Realtime::RealtimeList data;
    // The creation data differs by length: a fresh spawn carries false and the character, a
    // reconnect an empty list.
    if (!reconnect) {
        data.push_back(false);
        const auto local = Session().LocalPlayer();
        data.push_back(local ? local->character : std::string());
    }
    Engine::GameObject* player = client.Instantiate(kPlayerPrefab, position, glm::quat(1, 0, 0, 0), std::move(data));
    if (!player) {
        Engine::Debug::LogError("[GameController] the local player object could not be created", this);
        return;
    }
    auto& resources = Engine::Resources::Current();
    auto camera = resources.LoadTemplate(kCameraPrefab);
    Engine::GameObject* rig = camera ? resources.Instantiate(*camera) : nullptr;
    auto* cam = rig ? rig->GetComponent<PlayerCameraController>() : nullptr;
    // Without a camera the method only logs and returns; the player object created above stays.
    if (!cam) {
        Engine::Debug::LogError("[GameController] no player camera", this);
        return;
    }
    rig->transform()->SetPosition(reconnect ? position : glm::vec3(0));
    cam->SetTarget(player->transform());
}

void GameController::RequestCreateBot(const std::string& text, const std::string& botId, int32_t value) {
    if (view) view->SendCall(Code(C::CreateBotRPC), RealtimeTarget::Plugin, {text, botId, value});
}

bool GameController::OnEventFired(uint8_t code, const RealtimeArgs& args) {
    const C c = static_cast<C>(code);
    // False leaves the call to others; true means it was dealt with here, whether obeyed, ignored
    // or dropped. A code added to this list also needs its own branch below, because whatever is
    // left at the end is handled as SpawnBotsRPC.
    if (c != C::PlayerReconnectInfoRPC && c != C::CreateNetworkPlayerRPC && c != C::SpawnBotsRPC &&
        c != C::SynchColorRPC && c != C::SetMark && c != C::RemoveMark) {
        return false;
    }
    const auto& client = Realtime::RealtimeClient::Of(*world());
    const auto local = Session().LocalPlayer();
    const std::string me = local ? local->playerId : std::string();
    try {
        if (c == C::SynchColorRPC) {
            const int32_t kind = args.Int32(0);
            // The spawn side and the automatic zones are the match rules' to say; a team's own zone
            // choice comes from its main chooser, for its own team.
            const bool rules = SenderRules::FromPlugin(client, args) || args.Sender() == client.RoomOwnerActor();
            // The result is used twice: it spares the sender the claim test here, and its negation
            // later tells SetRespawnZone that a player made the choice. From an ordinary player,
            // kinds other than the zone button are refused.
            if (!rules) {
                const char* refusal = kind == static_cast<int32_t>(SynchColorKind::SetRespawnZoneButton)
                                          ? ZoneClaimRefusal(args)
                                          : "not from the room owner or the room plugin, nor from the choosing player";
                if (refusal) {
                    SenderRules::LogDropped(kWho, code, args, refusal);
                    return true;
                }
            }
            if (kind == static_cast<int32_t>(SynchColorKind::SetRandomSpawnSelector)) {
                pendingSpawnSide_ = args.Bool(1);
                // Update consumes pendingSpawnSide_, while this copy stays so that
                // ZoneClaimRefusal can judge claims arriving later.
                spawnSide_ = pendingSpawnSide_;
                return true;
            }
            if (kind == static_cast<int32_t>(SynchColorKind::SetRespawnZoneButton)) {
                const int32_t zone = args.Int32(1);
                const std::string first = args.Count() > 2 ? args.String(2) : std::string();
                const std::string second = args.Count() > 3 ? args.String(3) : std::string();
                SpawnZones().SetRespawnZone(zone, first, second, !rules);
            }
            return true;
        }
        if (c == C::SetMark) {
            const std::string a = args.String(0), b = args.String(1), d = args.String(2);
            const double from = args.Double(3), to = args.Double(4);
            // The arguments were read into locals first, so an error in one of them leaves the
            // marks untouched. The sender passed on is the reported actor, not a name from the
            // arguments.
            ServiceOf<IEffectMarksRelay>(*this).AddMark(a, b, d, from, to, args.Sender());
            return true;
        }
        if (c == C::RemoveMark) {
            const std::string a = args.String(0), b = args.String(1), d = args.String(2);
            ServiceOf<IEffectMarksRelay>(*this).RemoveMark(a, b, d, args.Sender());
            return true;
        }
        if (c == C::CreateNetworkPlayerRPC) return true;  // no effect
        if (c == C::PlayerReconnectInfoRPC) {
            const std::string id = args.String(0);
            // One argument is a returning player's announcement, sent in Step::LastFrame. The
            // longer form brings scores to restore and is accepted only from the plugin.
            if (args.Count() == 1) {
                const auto owner = Session().OwnerOfPlayer(id);
                if (!owner) return true;
                // localController_ is null until the local player is ready; then no health is
                // sent, but the mode still learns of the return.
                if (localController_) localController_->SendHealthTo(*owner);
                ModeDriver().PlayerReconnected(id);
                return true;
            }
            if (!SenderRules::FromPlugin(client, args)) {
                SenderRules::LogDropped(kWho, code, args, "scores not from the room plugin");
                return true;
            }
            const std::string scores = args.String(1);
            if (id != me) return true;
            // Parsing with exceptions turned off yields a discarded value for broken text, and
            // is_object() is false for that as it is for an array, so both end in the same error.
            // The parsed value is only a check; RestoreScores receives the raw arguments.
            if (!Engine::JsonText::Parse<nlohmann::json>(scores, nullptr, false).is_object()) {
                throw Realtime::RealtimeValueError("scores document is not a JSON object");
            }
            ModeDriver().RestoreScores(args);
            return true;
        }
        // SpawnBotsRPC: player id, bot count, JSON list of integers.
        if (!SenderRules::FromPlugin(client, args)) {
            SenderRules::LogDropped(kWho, code, args, "not from the room plugin");
            return true;
        }
        const std::string id = args.String(0);
        const int32_t count = args.Int32(1);
        const auto list = Engine::JsonText::Parse<nlohmann::json>(args.String(2), nullptr, false);
        if (id != me) return true;
        if (count < 0 || static_cast<size_t>(count) > kMaxBots || !list.is_array() || list.size() > kMaxBots) {
            throw Realtime::RealtimeValueError("bot count or list out of bounds");
        }
        // The whole list is converted before the spawn, so [1, 2.5] raises the error at its second
        // element and no bot is spawned, not even for the first.
        std::vector<int32_t> values;
        for (const auto& v : list) {
            if (!v.is_number_integer()) throw Realtime::RealtimeValueError("bot list holds a non-integer");
            values.push_back(v.get<int32_t>());
        }
        ServiceOf<IMatchBots>(*this).SpawnBots(count, values);
    } catch (const Realtime::RealtimeValueError& e) {
        SenderRules::LogDropped(kWho, code, args, e.what());
    }
    // Reached after a logged error too, so a malformed call still counts as handled.
    return true;
}

// The registered isOfflineMode has to hold its value before Awake, which is where it selects the
// offline set-up; a later change does not build the relay or the room.
void GameController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GameController>("GameController")
        .Field("isOfflineMode", &GameController::isOfflineMode);
}

}  // namespace Quillory::Match

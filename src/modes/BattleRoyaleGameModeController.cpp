/*
 * Runs a battle-royale match on a client: spawn placement, countdown, elimination, revive, gem
 * buffs and the final result. Plugin calls and player events come in through handlers, and work
 * that has to wait runs in coroutines, which recheck the player they hold after a wait. Two maps
 * carry the shared state: aliveTeams_ loses players as they die or leave and schedules the local
 * end once at most one team remains, while teamPlayers_ keeps players who are out, because
 * revives, gem sharing and colours still need them. The end can be announced by the room or found
 * locally, and whichever first sets the state to EndRound decides the result.
 */
#include "modes/BattleRoyaleGameModeController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "abilities/BuffsManager.h"
#include "combat/abilities/CombatBuffTagsStorager.h"
#include "core/singletons/CoroutineRunner.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/PhotonEventsHandler.h"
#include "match/room/PluginDataCodes.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/room/SenderRules.h"
#include "match/scene/GameController.h"
#include "match/scene/IMatchSession.h"
#include "match/world/SpawnSystemController.h"
#include "matchbase/IGemThrower.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/RealtimeRpcCode.h"
#include "matchbase/IBattleRoyaleZoneService.h"
#include "matchbase/IRandomDraw.h"
#include "modes/BattleRoyaleEnergyPointsBalance.h"
#include "modes/IBattleRoyaleDisplay.h"
#include "modes/ILocalPlayerFocus.h"
#include "modes/IMatchEndService.h"
#include "modes/IModeSelection.h"
#include "modes/IPoolPreparation.h"
#include "platform/engine/Cast.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Modes {

using Match::GameController;
using Match::PickableType;
using Match::PluginDataCodes;
using Match::RealtimeRpcCode;
using Match::SpawnSystemController;
using Realtime::RealtimeArgs;
using Realtime::RealtimeTarget;

namespace {
constexpr const char* kWho = "BattleRoyaleGameModeController";

// The lower bound is applied first, then the upper: Clamp(0, 1, 5) gives 1 and Clamp(9, 1, 5)
// gives 5.
int32_t Clamp(int32_t v, int32_t lo, int32_t hi) {
    return std::min(std::max(v, lo), hi);
}
}  // namespace

// Looked up in the current world on each call, so the statics belong to a world and not to the
// process.
BattleRoyaleGameModeController::Statics& BattleRoyaleGameModeController::BrS() {
    return Engine::World::Current().Statics<BattleRoyaleGameModeController>();
}

namespace {
// Resolves the service in the component's own world. The accessors below call it anew each time
// and keep no reference, so they follow whatever the world has registered at that moment.
template <class I>
I& ServiceOf(const Engine::Component& c) {
    return Engine::Services::Of(*c.world()).Get<I>();
}
}  // namespace

IModeSelection& BattleRoyaleGameModeController::Selection() const {
    return ServiceOf<IModeSelection>(*this);
}
Match::IBattleRoyaleZoneService& BattleRoyaleGameModeController::Zone() const {
    return ServiceOf<Match::IBattleRoyaleZoneService>(*this);
}
IBattleRoyaleDisplay& BattleRoyaleGameModeController::Display() const {
    return ServiceOf<IBattleRoyaleDisplay>(*this);
}
IMatchEndService& BattleRoyaleGameModeController::MatchEnd() const {
    return ServiceOf<IMatchEndService>(*this);
}
ILocalPlayerFocus& BattleRoyaleGameModeController::Focus() const {
    return ServiceOf<ILocalPlayerFocus>(*this);
}
Match::IGemThrower& BattleRoyaleGameModeController::Gems() const {
    return ServiceOf<Match::IGemThrower>(*this);
}
Match::IRandomDraw& BattleRoyaleGameModeController::Random() const {
    return ServiceOf<Match::IRandomDraw>(*this);
}
IPoolPreparation& BattleRoyaleGameModeController::Pools() const {
    return ServiceOf<IPoolPreparation>(*this);
}
Match::GameMode BattleRoyaleGameModeController::Mode() const {
    return Selection().CurrentMode();
}
bool BattleRoyaleGameModeController::TestBotsMap() const {
    return Selection().TestBotsMap();
}

// Narrows the shared base instance to this mode; callers have to expect null when another mode is
// the running one.
BattleRoyaleGameModeController* BattleRoyaleGameModeController::BrInstance() {
    return Engine::Cast<BattleRoyaleGameModeController>(BaseGameModeController::Instance());
}

// RoundStarted is what lets OnGameStateChanged start a countdown, so it is cleared here for a new
// match. After a reconnect the old value stays, and a round already under way is not counted down
// again.
void BattleRoyaleGameModeController::Awake() {
    // A new match starts its countdown afresh; a reconnect keeps the round started.
    if (!Engine::Services::Of(*world()).Get<Match::IMatchSession>().IsReconnect()) GameController::S().RoundStarted = false;
    BaseGameModeController::Awake();
}

void BattleRoyaleGameModeController::OnDestroyed() {
    // The delayed local end works on this controller, so it is cancelled before the base class
    // tears the rest down.
    if (endRoutine_.IsRunning()) StopCoroutine(endRoutine_);
    endRoutine_ = {};
    BaseGameModeController::OnDestroyed();
}

// The subscription is detached, so nothing removes it by scope: the caller has to pass an equal
// key to RemoveAliveTeamsChangedHandler when it is done.
void BattleRoyaleGameModeController::AddAliveTeamsChangedHandler(const Engine::EventKey& key,
                                                                 std::function<void(int32_t)> handler) {
    AliveTeamsChanged.Add(key, std::move(handler)).Detach();
}

void BattleRoyaleGameModeController::RemoveAliveTeamsChangedHandler(const Engine::EventKey& key) {
    AliveTeamsChanged.Remove(key);
}

// ---- queries ----

std::string BattleRoyaleGameModeController::TeammateId() const {
    // Empty in a solo match, without a roster for the local team, or when the local player is
    // alone in it. In a team of three or more the id that comes last in the set's order is
    // returned, not a list.
    if (!isTeamMatch_) return {};
    const int32_t team = links.localTeam ? links.localTeam() : 0;
    const std::string me = links.localPlayerId ? links.localPlayerId() : std::string();
    const auto it = teamPlayers_.find(team);
    if (it == teamPlayers_.end()) return {};
    std::string last;
    for (const auto& id : it->second) {
        if (id != me) last = id;
    }
    return last;
}

int32_t BattleRoyaleGameModeController::SmallestTeamSize() const {
    // With no team the largest int would pick the duo rewards for a solo match: a team of one.
    if (teamPlayers_.empty()) return 1;
    // Starts at the largest value so that the first team replaces it: sizes 2, 2 and 1 give 1. The
    // floor of 1 in the return keeps an empty team from yielding 0.
    size_t smallest = SIZE_MAX;
    for (const auto& [team, ids] : teamPlayers_) smallest = std::min(smallest, ids.size());
    return static_cast<int32_t>(std::max<size_t>(smallest, 1));
}

// An entry alone is not enough: a routine that ended because its player vanished leaves its handle
// in the map, so the handle must also still be running.
bool BattleRoyaleGameModeController::IsReviving(PlayerBaseEntity* player) const {
    if (!player) return false;
    const auto it = reviveRoutines_.find(player->PlayerId());
    return it != reviveRoutines_.end() && it->second.IsRunning();
}

// Has a value between the moment ReviveRoutine picks a place for an owned player and the plugin's
// answer, which ApplyRevive uses to remove it.
std::optional<glm::vec3> BattleRoyaleGameModeController::RevivePosition(PlayerBaseEntity* player) const {
    if (!player) return std::nullopt;
    const auto it = revivePositions_.find(player->PlayerId());
    if (it == revivePositions_.end()) return std::nullopt;
    return it->second;
}

// Builds a separate list, so callers loop over it and not over the registry itself. Targets that
// are not PlayerBaseEntity are left out, and without a registry the list is empty.
std::vector<Match::PlayerBaseEntity*> BattleRoyaleGameModeController::RegisteredPlayers() const {
    std::vector<PlayerBaseEntity*> out;
    const auto* targets = Match::InGameTargets::Instance();
    if (!targets) return out;
    for (const auto& [id, p] : targets->Players()) {
        if (auto* e = Engine::Cast<PlayerBaseEntity>(p)) out.push_back(e);
    }
    return out;
}

// Null when there is no registry or the id is not in it. Ids outlive their entities in
// teamPlayers_, so callers test the result before use.
Match::PlayerBaseEntity* BattleRoyaleGameModeController::FindPlayer(const std::string& id) const {
    const auto* targets = Match::InGameTargets::Instance();
    return targets ? Engine::Cast<PlayerBaseEntity>(targets->GetPlayerById(id)) : nullptr;
}

// False while the localTeam link is not set, so nobody is treated as a teammate until the links
// are connected.
bool BattleRoyaleGameModeController::IsLocalTeam(const PlayerBaseEntity& player) const {
    return links.localTeam && player.PlayerTeam() == links.localTeam();
}

// ---- alive teams ----

void BattleRoyaleGameModeController::SetAlivePlayersCount(int32_t n) {
    alivePlayersCount_ = n;
    AlivePlayersChanged.Raise(n);
}

void BattleRoyaleGameModeController::UpdateAliveTeams(int32_t team, const std::string& playerId, bool remove) {
    // Adding is idempotent: a player already in the set returns before any count or event. That is
    // why spawn, countdown and respawn can each add the same players again without inflating
    // alivePlayersCount_.
    if (!remove) {
        auto& set = aliveTeams_[team];
        if (!set.insert(playerId).second) return;
        // A second living member in one team is what marks the match as a team match. The flag is
        // not cleared when players die, so a team reduced to one survivor still gets revives.
        if (set.size() > 1) isTeamMatch_ = true;
        SetAlivePlayersCount(alivePlayersCount_ + 1);
        AliveTeamsChanged.Raise(AliveTeamsCount());
        return;
    }
    // Removing an unknown or already removed player changes nothing, so a player who dies and then
    // leaves the room is counted once.
    const auto it = aliveTeams_.find(team);
    if (it == aliveTeams_.end() || it->second.erase(playerId) == 0) return;
    SetAlivePlayersCount(alivePlayersCount_ - 1);
    // With two teams of two alive, the first death in a team takes the player count from 4 to 3
    // and stops here. The second takes it to 2, drops the team, raises the event with 1 and
    // schedules the end.
    if (!it->second.empty()) return;
    aliveTeams_.erase(it);
    AliveTeamsChanged.Raise(AliveTeamsCount());
    // The running check keeps a further elimination during the delay from starting a second end
    // routine.
    if (aliveTeams_.size() <= 1 && !endRoutine_.IsRunning()) endRoutine_ = StartCoroutine(EndRoutine());
}

// Waits before ending locally. If the room's EndRound is handled within the delay, EndRoundLocal
// finds the state already set and leaves that result alone.
Engine::Routine BattleRoyaleGameModeController::EndRoutine() {
    co_await Engine::WaitForSeconds{kLocalEndDelay};
    EndRoundLocal();
    endRoutine_ = {};
}

// Can be called at several points of the start, since UpdateAliveTeams ignores players it already
// has.
void BattleRoyaleGameModeController::AddEveryRegisteredPlayer() {
    for (auto* p : RegisteredPlayers()) UpdateAliveTeams(p->PlayerTeam(), p->PlayerId(), false);
}

// Enters the player in both maps. The roster insert succeeds once per player, so a teammate's
// pointer is not added again on a later call.
void BattleRoyaleGameModeController::OnPlayerSpawned(PlayerBaseEntity* player) {
    if (!player) return;
    UpdateAliveTeams(player->PlayerTeam(), player->PlayerId(), false);
    auto& set = teamPlayers_[player->PlayerTeam()];
    if (set.insert(player->PlayerId()).second && !player->IsLocalPlayer() && IsLocalTeam(*player)) {
        Display().AddTeammatePointer(*player);
    }
}

// Team and id are read from the room's player record, so this does not depend on the player's
// entity still existing. The roster keeps the player; just the living set shrinks.
void BattleRoyaleGameModeController::OnRoomPlayerLeft(const Realtime::RealtimePlayer& player) {
    UpdateAliveTeams(Match::RealtimePlayerProperties::GetTeam(&player),
                     Match::RealtimePlayerProperties::GetUserID(&player), true);
}

// ---- events ----

void BattleRoyaleGameModeController::SubscribePlayerEvents() {
    BaseGameModeController::SubscribePlayerEvents();
    // Guards this class's own handlers, so that a repeated call does not add them twice.
    if (brSubscribed_) return;
    brSubscribed_ = true;
    // Both handlers capture this and are detached, so they stay until UnsubscribePlayerEvents
    // removes them. The keys there must be built from the same object and methods as these.
    Match::PlayerBaseEntity::S().AnyPlayerRespawned.Add(
        Engine::EventKey::Of(this, &BattleRoyaleGameModeController::OnPlayerRespawned),
        [this](PlayerBaseEntity* p) { OnPlayerRespawned(p); }).Detach();
    Match::PhotonEventsHandler::Of(*world()).playerLeft.Add(
        Engine::EventKey::Of(this, &BattleRoyaleGameModeController::OnRoomPlayerLeft),
        [this](const Realtime::RealtimePlayer& p) { OnRoomPlayerLeft(p); }).Detach();
}

void BattleRoyaleGameModeController::UnsubscribePlayerEvents() {
    BaseGameModeController::UnsubscribePlayerEvents();
    if (!brSubscribed_) return;
    brSubscribed_ = false;
    Match::PlayerBaseEntity::S().AnyPlayerRespawned.Remove(
        Engine::EventKey::Of(this, &BattleRoyaleGameModeController::OnPlayerRespawned));
    Match::PhotonEventsHandler::Of(*world()).playerLeft.Remove(
        Engine::EventKey::Of(this, &BattleRoyaleGameModeController::OnRoomPlayerLeft));
}

// ---- preparation and placement ----

void BattleRoyaleGameModeController::Initialize(bool afterReconnect) {
    // The interface is built once, so another Initialize keeps the existing one. A missing
    // template is logged and the match goes on without it.
    if (!ui_) {
        auto& resources = Engine::Resources::Current();
        const auto t = resources.Exists(kUiTemplate) ? resources.LoadTemplate(kUiTemplate) : nullptr;
        if (t) {
            Engine::Transform* parent = Display().GameModeUiParent();
            ui_ = resources.Instantiate(*t, parent);
            if (ui_) Display().BindUi(*ui_, *this);
        } else {
            Engine::Debug::LogError(std::string("[") + kWho + "] no template \"" + kUiTemplate + "\"", this);
        }
    }
    if (auto* spawn = SpawnSystemController::Instance()) spawn->BuildTeamSpawnLists();
    // Tells the plugin how many zone scenarios this map offers; its choice comes back as code 1 in
    // HandleDataFromPlugin.
    SendPluginData({PluginDataCodes::BRData, Zone().ZoneScenarioCount()});
    BaseGameModeController::Initialize(afterReconnect);
}

// Reports ready a frame later, so never from within the call that starts the routine.
Engine::Routine BattleRoyaleGameModeController::PrepareRoutine(bool) {
    co_await Engine::NextFrame{};
    SetReady(true);
}

// Without a network view the data is dropped silently, so a caller cannot tell from this call
// whether anything was sent.
void BattleRoyaleGameModeController::SendPluginData(Realtime::RealtimeList args) {
    if (view) view->SendCall(Code(RealtimeRpcCode::DataFromPlugin), RealtimeTarget::Plugin, std::move(args));
}

void BattleRoyaleGameModeController::HandlePlayerEvent(PlayerBaseEntity* player) {
    if (!player) return;
    StartCoroutine(PlaceLocalPlayerRoutine(player));
}

// Asks for a spawn point, waits until one is assigned, spreads teammates around it and then
// reports the player ready. The player is held through a Ref because it may be destroyed while the
// routine is suspended; id and team are copied first so that the wait does not need the entity.
Engine::Routine BattleRoyaleGameModeController::PlaceLocalPlayerRoutine(Engine::Ref<PlayerBaseEntity> player) {
    auto& client = Realtime::RealtimeClient::Of(*world());
    const std::string id = player ? player->PlayerId() : std::string();
    const int32_t team = player ? player->PlayerTeam() : 0;
    if (auto* spawn = SpawnSystemController::Instance()) {
        // A demo build asks the master client for the point, other builds ask the plugin.
        if (Selection().IsDemoBuild()) {
            spawn->RequestSpawnPointFromMaster(id, client.LocalActor(), 0);
        } else {
            spawn->RequestSpawnFromPlugin(id, team);
        }
    }
    // Has no time limit: it ends when a point is assigned or the player is gone. The spawn system
    // is fetched anew on each pass, since it may not exist yet on the first.
    while (true) {
        auto* spawn = SpawnSystemController::Instance();
        if (spawn && spawn->HasAssignedSpawnPoint(id)) break;
        Engine::Debug::LogError("WAIT FOR SPAWN POINTS");
        co_await Engine::NextFrame{};
        if (!player) co_return;
    }
    auto* spawn = SpawnSystemController::Instance();
    const auto point = spawn ? spawn->GetAssignedSpawnPoint(id, team) : nullptr;
    if (!point || !player) co_return;
    const glm::vec3 p = point->Position();
    glm::vec3 position = p;
    std::vector<int32_t> actors;
    bool others = false;
    if (const auto* room = client.CurrentRoom()) {
        for (const auto& [actor, rp] : room->players) {
            // Collects the actor numbers of the own team, the local one included. A member with
            // another user id sets others; a lone player skips the offsets and stands exactly on
            // the point.
            if (Match::RealtimePlayerProperties::GetTeam(&rp) != team) continue;
            actors.push_back(actor);
            if (Match::RealtimePlayerProperties::GetUserID(&rp) != id) others = true;
        }
    }
    if (others) {
        // Sorting gives each client the same order whatever order its room lists players in, so
        // teammates take different slots without talking to each other. With actors 4, 9 and 12,
        // actor 9 gets index 1 and stands to the left of the point.
        std::sort(actors.begin(), actors.end());
        const auto at = std::find(actors.begin(), actors.end(), client.LocalActor());
        const auto i = static_cast<int32_t>(at - actors.begin());
        Engine::Debug::LogError("SET " + std::to_string(i) + " SPAWN!");
        Engine::Transform* t = player->transform();
        // The axes are taken from the player's rotation before the spawn point's rotation is
        // applied below.
        const glm::vec3 right = t->right();
        const glm::vec3 forward = t->forward();
        switch (i) {
            case 0: position = p + right * kTeammateOffset; break;
            case 1: position = p - right * kTeammateOffset; break;
            case 2: position = p - forward * kTeammateOffset; break;
            case 3: position = p + forward * kTeammateOffset; break;
            case 4: position = p; break;
            default: position = t->position(); break;  // beyond the fifth: left where it stands
        }
    }
    player->transform()->SetPosition(position);
    player->transform()->SetRotation(point->rotation);
    player->ApplyNetworkRotation(point->rotation);
    // Raised once position and rotation are final, so listeners see the player in place; the ready
    // message follows last.
    BrS().LocalPlayerPlaced.Raise();
    if (auto* gc = GameController::Instance()) gc->SendPlayerIsReadyToStart();
}

// Brings a player back at the assigned spawn point, on the test-bots map alone; elsewhere a return
// goes through ReviveRoutine and the plugin's answer.
void BattleRoyaleGameModeController::RequestRespawn(PlayerBaseEntity* player) {
    if (!player || !TestBotsMap()) return;
    auto* spawn = SpawnSystemController::Instance();
    const auto point = spawn ? spawn->GetAssignedSpawnPoint(player->PlayerId(), player->PlayerTeam()) : nullptr;
    if (!point) return;
    const glm::vec3 at = point->Position();
    if (player->IsLocalPlayer()) {
        Display().HideMatchControls();
        Focus().RefocusLocalPlayer(*player);
    }
    player->RaiseTeleported(at, point->rotation);
    // Tested against the new position, so that the zone state does not linger from the place of
    // death.
    if (player->IsLocalPlayer()) Zone().CheckOutsideZone(player->PlayerId(), at);
}

// ---- game states and plugin data ----

double BattleRoyaleGameModeController::CountdownDelaySeconds(int32_t roundStart, int32_t now, bool specificSpawn) {
    // The stamps wrap at 32 bits: their difference is taken modulo 2^32, as a signed value.
    const auto diff = static_cast<int32_t>(static_cast<uint32_t>(roundStart) - static_cast<uint32_t>(now));
    // Adding in 64 bits keeps a difference near the 32-bit limit from overflowing. Stamps 5000 and
    // 3000 give 2000 + 2000 = 4.0 seconds, or 22.0 with a specific spawn. A start 5000 ms in the
    // past gives -3.0, so the result can be negative.
    const int64_t lead = specificSpawn ? 20000 : 2000;
    return static_cast<double>(static_cast<int64_t>(diff) + lead) / 1000.0;
}

// Handles the room's state announcements. A round start launches the countdown, an EndRound
// applies the final scores and ends the match, and other states are just stored.
void BattleRoyaleGameModeController::OnGameStateChanged(const RealtimeArgs& args) {
    const auto s = static_cast<CurrentGameState>(args.Int32(0));
    if (s == CurrentGameState::RoundInProgress) {
        // A second announcement while the countdown prepares (before it marks the round started)
        // would start a second match after the first one ended: one countdown at a time.
        if (!GameController::S().RoundStarted && !countdown_.IsRunning()) {
            // With specific spawns the players are registered before the selector appears;
            // OnSpawnZonesChosen later places them.
            if (Selection().SpecificSpawn()) {
                AddEveryRegisteredPlayer();
                countdown_ = StartCoroutine(StartCountdown());
                Display().ShowSpawnZoneSelector();
            } else {
                countdown_ = StartCoroutine(StartCountdown());
                AddEveryRegisteredPlayer();
            }
        }
    } else if (s == CurrentGameState::EndRound) {
        // The test-bots map ignores an announced end, and a match that has already ended keeps its
        // first result.
        if (TestBotsMap() || currentGameState == CurrentGameState::EndRound) return;
        // Read whole before anything changes: a malformed document drops the call.
        std::vector<std::tuple<std::string, ScoreType, int32_t>> sets;
        // A call with two arguments or fewer names no winner; 0 then counts as a draw below.
        const int32_t winner = args.Count() > 2 ? args.Int32(2) : 0;
        if (args.Count() > 3) {
            const auto doc = Engine::JsonText::Parse<nlohmann::json>(args.String(3), nullptr, false);
            if (!doc.is_object()) throw Realtime::RealtimeValueError("final scores are not a JSON object");
            for (const auto& [playerId, cells] : doc.items()) {
                if (!cells.is_object()) throw Realtime::RealtimeValueError("a player's scores are not an object");
                for (const auto& [key, amount] : cells.items()) {
                    const auto type = ParseScoreType(key);
                    // Unknown score names are skipped, so a newer kind of score does not void the
                    // whole document. A known name with a bad value does.
                    if (!type) continue;
                    if (!amount.is_number_integer()) throw Realtime::RealtimeValueError("a score is not an integer");
                    const auto v = amount.get<int64_t>();
                    // Checked in 64 bits before narrowing, so that a large value is rejected and
                    // not wrapped into a wrong score.
                    if (v < INT32_MIN || v > INT32_MAX) throw Realtime::RealtimeValueError("a score is out of range");
                    sets.emplace_back(playerId, *type, static_cast<int32_t>(v));
                }
            }
        }
        for (const auto& [id, type, n] : sets) SetScore(id, type, n);
        const int32_t mine = links.localTeam ? links.localTeam() : 0;
        const MatchResult result =
            winner == 0 ? MatchResult::Draw : winner == mine ? MatchResult::Victory : MatchResult::Defeat;
        // The state is set before EndMatch, so an EndRoundLocal still pending returns at its first
        // check.
        SetCurrentGameState(s);
        EndMatch(result, winner);
        return;
    }
    SetCurrentGameState(s);
}

// Argument 0 is the code and decides what the remaining arguments mean. An unknown code is logged
// and dropped.
void BattleRoyaleGameModeController::HandleDataFromPlugin(const RealtimeArgs& args) {
    const int32_t code = args.Int32(0);
    switch (code) {
        // The plugin's answer to PlayerAskForRespawn: the player's id and whether the revive is
        // granted.
        case 0: ApplyRevive(args.String(1), args.Bool(2)); break;
        case 1:
            Zone().SelectZoneScenario(args.Int32(1));
            break;
        // A player's final place. Places of other players are ignored, since this sets the local
        // score and opens the local exit.
        case 2: {
            const std::string id = args.String(1);
            const int32_t place = args.Int32(2);
            if (links.localPlayerId && id == links.localPlayerId()) {
                SetScore(id, ScoreType::CommonScore, place);
                Display().ShowSpectatorExit();
            }
            break;
        }
        // The assigned point that PlaceLocalPlayerRoutine may be waiting for arrives this way.
        case 3:
            if (auto* spawn = SpawnSystemController::Instance()) {
                spawn->SelectSpawnPoint(args.String(1), args.Int32(2), args.Int32(3));
            }
            break;
        default:
            Match::SenderRules::LogDropped(kWho, Code(RealtimeRpcCode::DataFromPlugin), args, "unknown plugin data code");
            break;
    }
}

// Prepares everything the match needs, then counts down and starts it. The balance table is
// requested first so that its asset is read now and not at the first gem during play.
Engine::Routine BattleRoyaleGameModeController::StartCountdown() {
    (void)BattleRoyaleEnergyPointsBalance::Instance();
    Pools().PreparePools();
    while (Pools().PoolsPreparing()) co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    // From here on RoundStarted refuses another countdown; until this line the running check on
    // countdown_ did.
    GameController::S().RoundStarted = true;
    Display().ShowRoundStart();
    // Training waits for its start map to finish, however long that takes; other modes wait a
    // fixed time.
    if (Mode() == GameMode::BattleRoyaleTraining) {
        while (!Display().RoundStartMapFinished()) co_await Engine::NextFrame{};
    } else {
        co_await Engine::WaitForSeconds{kCountdownSeconds};
    }
    // Catches players who registered during the wait; those already counted are ignored.
    AddEveryRegisteredPlayer();
    GameController::S().RoundStarted = true;
    co_await Engine::NextFrame{};
    StartMatch();
}

void BattleRoyaleGameModeController::OnSpawnZonesChosen() {
    AddEveryRegisteredPlayer();
    Display().PlaceAtChosenZone();
    Display().ShowRoundStart();
}

void BattleRoyaleGameModeController::StartMatch() {
    BaseGameModeController::StartMatch();
    auto players = RegisteredPlayers();
    // Fills the roster before anything below reads it. Colours and public info would otherwise
    // miss players, and SmallestTeamSize would work from an incomplete list.
    for (auto it = players.rbegin(); it != players.rend(); ++it) OnPlayerSpawned(*it);
    Zone().StartZone();
    Zone().StartStrikes();
    Display().HidePrepareToStart();
    if (isTeamMatch_) {
        ApplyTeamColours();
        const int32_t team = links.localTeam ? links.localTeam() : 0;
        if (const auto it = teamPlayers_.find(team); it != teamPlayers_.end()) {
            // Done for the local team's members, the local player among them.
            for (const auto& id : it->second) MatchEnd().DropPublicInfo(id);
        }
    }
}

// Gives each opposing team a colour index by its position among the sorted team numbers. Teams 3,
// 7 and 12 get 0, 1 and 2; if 7 is the local team, 12 still gets 2, so an index does not depend on
// who is looking.
void BattleRoyaleGameModeController::ApplyTeamColours() {
    std::map<int32_t, int32_t> index;  // team numbers ascending → sorted position
    int32_t i = 0;
    for (const auto& [team, ids] : teamPlayers_) index[team] = i++;
    for (auto* p : RegisteredPlayers()) {
        if (p->IsLocalPlayer() || IsLocalTeam(*p)) continue;
        const auto it = index.find(p->PlayerTeam());
        if (it != index.end()) Display().ColourPlayer(*p, it->second);
    }
}

// ---- the end ----

void BattleRoyaleGameModeController::EndMatch(MatchResult result, int32_t winningTeam) {
    // A match that is not running is not ended again, so its result is reported once.
    if (!IsMatchRunning()) return;
    FinishMatch(result);
    MatchEnd().EndOfMatch(result, winningTeam, SmallestTeamSize(), Scores());
}

void BattleRoyaleGameModeController::EndRoundLocal() {
    if (currentGameState == CurrentGameState::EndRound) return;
    SetCurrentGameState(CurrentGameState::EndRound);
    const std::string me = links.localPlayerId ? links.localPlayerId() : std::string();
    // A place that was never set or is below 1 becomes 1, which is how a survivor counts as the
    // winner: OnPlayerKilled writes a place for a local player who died.
    const int32_t q = Clamp(GetScore(me, ScoreType::Place), 1, kMaxPlace);
    // Exactly one team left is the winner. If the last teams fell together the map is empty and 0
    // stands for no winner.
    const int32_t winner = aliveTeams_.size() == 1 ? aliveTeams_.begin()->first : 0;
    EndMatch(q == 1 ? MatchResult::Victory : MatchResult::Draw, winner);
}

// Stops what StartMatch started, so zone and strikes cannot go on hurting players after the
// result.
void BattleRoyaleGameModeController::FinishMatch(MatchResult result) {
    BaseGameModeController::FinishMatch(result);
    Zone().StopZone();
    Zone().StopStrikes();
}

// ---- kills, revive, gems ----

void BattleRoyaleGameModeController::OnPlayerKilled(PlayerBaseEntity* victim, IDamageDealer* killer) {
    BaseGameModeController::OnPlayerKilled(victim, killer);
    if (!victim) return;
    // Read before the victim is removed, so the victim's own team still counts. With two teams
    // left, the last player of one gets place 2; read afterwards it would be 1, the winner's
    // place.
    const int32_t n = AliveTeamsCount();
    const std::string id = victim->PlayerId();
    const int32_t team = victim->PlayerTeam();
    UpdateAliveTeams(team, id, true);
    if (isTeamMatch_) {
        for (auto* p : RegisteredPlayers()) {
            // A revive needs a living teammate. When the last member of a team dies, none is
            // started for that player.
            if (p != victim && p->PlayerTeam() == team && !p->IsKilled()) {
                SetReviving(true, victim);
                break;
            }
        }
    }
    const int32_t g = GetScore(id, ScoreType::CurrentGems);
    ReduceScore(id, ScoreType::CurrentGems, g);
    // At least one gem drops even from a victim who held none, and never more than
    // kMaxDroppedGems. The score above still loses the full amount.
    const int32_t k = Clamp(g, 1, kMaxDroppedGems);
    // Thrown by the client that owns the victim; otherwise each client seeing the death would
    // throw its own gems.
    if (victim->IsMine()) {
        const glm::vec3 from = victim->transform()->position() + glm::vec3(0, 1, 0) * 0.3f;
        for (int32_t i = 0; i < k; ++i) {
            // A random point of the unit disc, times 2.
            const float a = Random().Random01() * 6.28318530718f;
            // The root spreads gems evenly over the area; a plain random radius would crowd them
            // at the centre. A draw of 0.25 gives 0.5, and half the radius encloses just a quarter
            // of the disc.
            const float r = std::sqrt(Random().Random01());
            Gems().ThrowGem(from, from + glm::vec3(std::cos(a) * r * 2.0f, 0, std::sin(a) * r * 2.0f));
        }
    }
    if (victim->IsLocalPlayer()) {
        const int32_t place = Clamp(n, 1, kMaxPlace);
        SetScore(id, ScoreType::CommonScore, place);
        SetScore(id, ScoreType::Place, place);
        if (TestBotsMap()) {
            // Held as Refs, since both the player and the controller may be destroyed within the
            // three seconds.
            Engine::Ref<PlayerBaseEntity> ref = victim;
            Engine::Ref<BattleRoyaleGameModeController> self = this;
            Core::CoroutineRunner::RunAfterDelay(3.0f, [ref, self] {
                if (ref && self) self->RequestRespawn(ref.Get());
            });
        }
    }
}

// Counts the player as alive again and starts the revive of one dead teammate not yet being
// revived. That one's return starts the next, so a team whose revives were cut off comes back one
// after another.
void BattleRoyaleGameModeController::OnPlayerRespawned(PlayerBaseEntity* player) {
    if (!player) return;
    UpdateAliveTeams(player->PlayerTeam(), player->PlayerId(), false);
    if (!isTeamMatch_) return;
    for (auto* p : RegisteredPlayers()) {
        if (p != player && p->PlayerTeam() == player->PlayerTeam() && p->IsKilled() && !IsReviving(p)) {
            SetReviving(true, p);
            break;
        }
    }
}

void BattleRoyaleGameModeController::SetReviving(bool on, PlayerBaseEntity* player) {
    if (!player) return;
    const std::string id = player->PlayerId();
    if (on) {
        // A second request while the countdown runs would restart its time, so it is ignored.
        if (IsReviving(player)) return;
        reviveRoutines_[id] = StartCoroutine(ReviveRoutine(player));
        return;
    }
    if (const auto it = reviveRoutines_.find(id); it != reviveRoutines_.end()) {
        // The handle is copied because erasing invalidates the iterator. The entry goes before the
        // stop, so IsReviving is already false by then.
        const Engine::RoutineHandle h = it->second;
        reviveRoutines_.erase(it);
        if (h.IsRunning()) StopCoroutine(h);
    }
    if (IsLocalTeam(*player)) {
        Display().ShowRespawnTimer(player->IsLocalPlayer(), -1, std::string());
        Display().ShowLocalRespawnFinalPart(false);
    }
}

// With the entry gone, SetReviving finds no handle to stop and just resets the local team's
// display.
void BattleRoyaleGameModeController::EndOwnRevive(PlayerBaseEntity& player) {
    // The routine ends by itself: forget it first, so it is not stopped from inside.
    reviveRoutines_.erase(player.PlayerId());
    SetReviving(false, &player);
}

// Compares each teammate spawn point with each living teammate and returns the point of the
// closest pair. There is no result without a spawn system, a roster for the team, a living
// teammate or a point in range.
std::optional<glm::vec3> BattleRoyaleGameModeController::ChooseRevivePoint(const PlayerBaseEntity& player) const {
    const auto* spawn = SpawnSystemController::Instance();
    const auto team = teamPlayers_.find(player.PlayerTeam());
    if (!spawn || team == teamPlayers_.end()) return std::nullopt;
    std::optional<glm::vec3> best;
    // Distances are compared squared, which saves the root, so this limit is about 1000 units.
    // Points 30 and 20 units from a teammate compare as 900 and 400, and the second wins.
    float bestDistance = 999999.0f;
    for (const auto& point : spawn->listTeammatesSpawns) {
        if (!point) continue;
        const glm::vec3 at = point->position();
        for (const auto& id : team->second) {
            auto* mate = FindPlayer(id);
            if (!mate || mate->IsKilled()) continue;
            const glm::vec3 d = at - mate->transform()->position();
            const float sq = glm::dot(d, d);
            if (sq <= bestDistance) {  // a later pair wins a tie
                bestDistance = sq;
                best = at;
            }
        }
    }
    return best;
}

// Counts down in one-second steps and asks the plugin for the respawn one second before the end.
// With ReviveTime 5 it shows 5, 4, 3 and 2, then picks the place and sends the request as
// remaining becomes 1, shows 1, and ends at 0. A ReviveTime of 0 ends at once without asking.
Engine::Routine BattleRoyaleGameModeController::ReviveRoutine(Engine::Ref<PlayerBaseEntity> player) {
    int32_t remaining = ReviveTime;
    bool chosen = false;
    reviveFinalPart_ = false;
    while (true) {
        // The player can vanish during a wait, so the Ref is tested on each pass and again after
        // the delay.
        if (!player) co_return;
        if (remaining <= 0) {
            if (chosen && IsLocalTeam(*player)) {
                Display().ShowRespawnTimer(player->IsLocalPlayer(), 0, player->Nickname());
            }
            EndOwnRevive(*player);
            co_return;
        }
        if (IsLocalTeam(*player)) {
            Display().ShowRespawnTimer(player->IsLocalPlayer(), remaining, player->Nickname());
        }
        co_await Engine::WaitForSeconds{1.0f};
        if (!player) co_return;
        remaining -= 1;
        // If the whole team is out before the final part, the revive is cancelled. Once the final
        // part has begun it runs on, since the respawn may already have been requested.
        if (!aliveTeams_.count(player->PlayerTeam()) && !reviveFinalPart_) {
            EndOwnRevive(*player);
            co_return;
        }
        if (remaining <= 1 && !chosen) {
            reviveFinalPart_ = true;
            const auto point = ChooseRevivePoint(*player);
            // Without a teammate spawn point there is no revive place: nothing moves, nothing is asked.
            if (point && player->IsMine()) {
                // The owner moves the body and asks. The place is remembered because the plugin's
                // answer carries no position, and ApplyRevive needs it then.
                player->transform()->SetPosition(*point);
                if (player->IsLocalPlayer()) Display().ShowLocalRespawnFinalPart(true);
                SendPluginData({PluginDataCodes::PlayerAskForRespawn, player->PlayerId()});
                revivePositions_[player->PlayerId()] = *point;
            }
            // Set even without a point, so the choice is made once and not retried in the last
            // second.
            chosen = true;
            // Outside the ownership test, so clients that do not own the player show the effect
            // too.
            if (point) StartCoroutine(ReviveParticleRoutine(*point));
        }
    }
}

// The point is taken by value, because the coroutine outlives the caller's variable it was read
// from.
Engine::Routine BattleRoyaleGameModeController::ReviveParticleRoutine(glm::vec3 point) {
    co_await Engine::WaitForSeconds{0.5f};
    ShowReviveParticle(point);
}

void BattleRoyaleGameModeController::ShowReviveParticle(glm::vec3 point) {
    if (reviveParticlePoolDealer.IsEmpty()) return;
    Engine::GameObject* go = reviveParticlePoolDealer.Take(nullptr);
    if (!go) return;
    // A pooled object keeps the position and scale of its last use, so both are set before it
    // becomes visible.
    go->transform()->SetPosition(point + glm::vec3(0, 1, 0) * 1.5f);
    go->transform()->SetLocalScale(glm::vec3(2.0f));
    go->SetActive(true);
    if (auto* ps = go->GetComponent<Particles::ParticleSystem>()) ps->Play();
}

// Handles the plugin's answer for a dead player this client owns. A refusal forgets the chosen
// place; a grant teleports the player there. Without a stored place nothing happens, so a repeated
// grant has no effect.
void BattleRoyaleGameModeController::ApplyRevive(const std::string& playerId, bool revived) {
    PlayerBaseEntity* player = FindPlayer(playerId);
    if (!player || !player->IsMine() || !player->IsKilled()) return;
    const auto it = revivePositions_.find(playerId);
    if (!revived) {
        if (it != revivePositions_.end()) revivePositions_.erase(it);
        return;
    }
    if (it == revivePositions_.end()) return;
    const glm::vec3 at = it->second;
    // Spent: a later revive of the player chooses and asks again.
    revivePositions_.erase(it);
    if (player->IsLocalPlayer()) {
        Display().HideMatchControls();
        Focus().RefocusLocalPlayer(*player);
    }
    player->RaiseTeleported(at, player->transform()->rotation());
    // Checked at the revive place, since the zone may have moved past it during the countdown.
    Zone().CheckOutsideZone(player->PlayerId(), at);
}

// Rarities other than 1 and 2, negative ones included, count as common.
Match::PickableType BattleRoyaleGameModeController::PickableTypeForRarity(int32_t rarity) {
    if (rarity == 2) return PickableType::AbilityLegendary;
    if (rarity == 1) return PickableType::AbilityRare;
    return PickableType::AbilityCommon;
}

void BattleRoyaleGameModeController::OnPickableCollected(PickableType type, int32_t abilityRarity,
                                                         PlayerBaseEntity* picker) {
    if (!picker) return;
    if (type == PickableType::Gem) {
        const auto it = teamPlayers_.find(picker->PlayerTeam());
        if (it == teamPlayers_.end()) return;
        // A gem benefits each living member of the picker's team, the picker included. Dead or
        // unregistered members get neither buff nor score.
        for (const auto& id : it->second) {
            PlayerBaseEntity* mate = FindPlayer(id);
            if (!mate || mate->IsKilled()) continue;
            // The buff must come before the score, because ApplyEnergyBuffs adds 1 to the stored
            // count itself. With 2 gems held it applies level 3; after AddScore it would wrongly
            // apply level 4.
            ApplyEnergyBuffs(mate);
            AddScore(id, ScoreType::CurrentGems, 1);
        }
        return;
    }
    const bool ability = type == PickableType::AbilityCommon || type == PickableType::AbilityRare ||
                         type == PickableType::AbilityLegendary;
    PlayerBaseEntity* me = links.localPlayer ? links.localPlayer() : nullptr;
    // The pick-up display is for the local player's own ability pickups while alive.
    if (ability && me && !me->IsKilled() && picker == me) {
        Display().ShowAbilityPickUp(abilityRarity);
    }
}

// Applies the health and damage multipliers of the level the player reaches with this gem, then
// heals to match. It acts on the owning client alone, though the caller goes through the whole
// team.
void BattleRoyaleGameModeController::ApplyEnergyBuffs(PlayerBaseEntity* player) {
    if (!player || !player->IsMine()) return;
    auto* mode = BaseGameModeController::Instance();
    // Levels start at 1, and the gem being collected is not in the score yet: a count of 0 gives
    // level 1, the table's first entry.
    const int32_t level = (mode ? mode->GetScore(player->PlayerId(), ScoreType::CurrentGems) : 0) + 1;
    const auto& balance = BattleRoyaleEnergyPointsBalance::Instance();
    const auto* tags = Buffs::CombatBuffTagsStorager::Instance();
    const int32_t tag = tags ? tags->IndexOfTag("Gem") : -1;
    auto buffs = Abilities::BuffsManager::Of(Engine::World::Current());
    auto apply = [&](const char* id, Abilities::BuffType t, float multiplier) {
        Abilities::Buff b;
        b.buffID = id;
        b.buffType = t;
        b.multiplier = multiplier;
        // The buffs do not expire and may stack with themselves, so each gem adds another pair on
        // top of the earlier ones.
        b.isTemporary = false;
        b.allowStackingSelf = true;
        b.indexTag = tag;
        buffs.ApplyBuff(player, b);
    };
    const float health = balance.HealthMultiplier(level);
    apply("HealthUpEnergy", Abilities::BuffType::MaxHealth, health);
    apply("DamageUpEnergy", Abilities::BuffType::Damage, balance.DamageMultiplier(level));
    // The factor is clamped to 0…1: a multiplier below 1 never takes health away.
    const float factor = std::clamp(health - 1.0f, 0.0f, 1.0f);
    // The maximum is read after the health buff was applied. A multiplier of 1.2 with a maximum of
    // 5000 heals about 1000; 2.5 is capped at the full maximum.
    const float amount = player->MaxHealth() * factor;
    if (amount > 0) player->Heal(amount);
}

// Mobs drop gems in demo builds alone. A big one scatters two within 2 units whoever killed it; a
// smaller one drops a single gem where it died, and just for a player's kill.
void BattleRoyaleGameModeController::OnMobDied(glm::vec3 position, IDamageDealer* killer, bool isBigMob) {
    if (!Selection().IsDemoBuild()) return;
    const glm::vec3 from = position + glm::vec3(0, 1, 0) * 0.3f;
    if (isBigMob) {
        for (int i = 0; i < 2; ++i) {
            const float a = Random().Random01() * 6.28318530718f;
            const float r = 2.0f * std::sqrt(Random().Random01());
            Gems().ThrowGem(from, from + glm::vec3(std::cos(a) * r, 0, std::sin(a) * r));
        }
    } else if (Engine::Cast<PlayerBaseEntity>(killer)) {
        Gems().ThrowGem(position, position);
    }
}

// Makes the component creatable by name and exposes its two configurable values. ReviveTime is in
// seconds, as ReviveRoutine takes 1 off per second.
void BattleRoyaleGameModeController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BattleRoyaleGameModeController>("BattleRoyaleGameModeController")
        .Setter("reviveParticlePoolDealer",
                [](BattleRoyaleGameModeController& c, const Engine::Json& j) { Core::from_json(j, c.reviveParticlePoolDealer); })
        .Field("ReviveTime", &BattleRoyaleGameModeController::ReviveTime);
}

}  // namespace Quillory::Modes

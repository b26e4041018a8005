/*
 * Keeps a match's score table, running flag and timing, and links them to the room plugin. Awake
 * fills the links and publishes the instance; Initialize then subscribes to kills, spawns, score
 * changes and disconnects and starts PrepareRoutine. A kill travels through OnPlayerKilled to
 * AddScore, whose ScoreChanged event makes SendScoreChange pass the new total to the plugin.
 * StartMatch sets the start time that FinishMatch and ReportMatchDuration measure from. Incoming
 * calls enter through OnEventFired, which checks the sender before it calls the virtual hooks that
 * concrete modes override.
 */
#include "modes/BaseGameModeController.h"

#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include <nlohmann/json.hpp>

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/PhotonEventsHandler.h"
#include "match/room/SenderRules.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Modes {

using Match::RealtimeRpcCode;
using Realtime::RealtimeArgs;
using Realtime::RealtimeTarget;

namespace {
constexpr const char* kWho = "BaseGameModeController";

// An empty std::function tests false, so a link set before Awake wins over the world's default.
template <class F>
void Fill(F& mine, const F& fallback) {
    if (!mine) mine = fallback;
}
}  // namespace

BaseGameModeController::BaseGameModeController() = default;
BaseGameModeController::~BaseGameModeController() = default;

BaseGameModeController::Statics& BaseGameModeController::S() { return Engine::World::Current().Statics<BaseGameModeController>(); }
BaseGameModeController::Statics& BaseGameModeController::S(Engine::World& world) {
    return world.Statics<BaseGameModeController>();
}
BaseGameModeController* BaseGameModeController::Instance() { return S().instance.Get(); }

void BaseGameModeController::Awake() {
    ViewIDSetUpBehaviour::Awake();
    const Links& d = S(*world()).defaults;
    Fill(links.localPlayerId, d.localPlayerId);
    Fill(links.startTraps, d.startTraps);
    Fill(links.resetInBattleAnalytics, d.resetInBattleAnalytics);
    Fill(links.beginBatch, d.beginBatch);
    Fill(links.endBatch, d.endBatch);
    Fill(links.matchesCount, d.matchesCount);
    Fill(links.activeSceneName, d.activeSceneName);
    Fill(links.sendEvent10, d.sendEvent10);
    Fill(links.sendMatchStarted, d.sendMatchStarted);
    Fill(links.sendMatchDuration, d.sendMatchDuration);
    Fill(links.pingMs, d.pingMs);
    Fill(links.localTeam, d.localTeam);
    Fill(links.localPlayer, d.localPlayer);
    Fill(links.isRegisteredPlayer, d.isRegisteredPlayer);
    Fill(links.matchMayStart, d.matchMayStart);
    // Comes after the links are filled, because OnCreated raises Created and its listeners may
    // already use them.
    OnCreated();
}

void BaseGameModeController::OnDestroy() { OnDestroyed(); }

void BaseGameModeController::OnCreated() {
    scores_.clear();
    // Set before Created is raised, so that a listener calling Instance() gets this controller.
    S(*world()).instance = this;
    S(*world()).Created.Raise();
}

void BaseGameModeController::OnDestroyed() {
    auto& s = S(*world());
    // If another controller has already taken the slot, it must stay there when this one is
    // destroyed later.
    if (s.instance == this) s.instance = nullptr;
    // Has no effect if FinishMatch already unsubscribed. Otherwise it is needed here, because the
    // handlers capture this.
    UnsubscribePlayerEvents();
}

void BaseGameModeController::Update() {
    if (!isMatchRunning_) return;
    const float dt = Engine::Time::deltaTime();
    // Guards the division on a frame with no elapsed time. A frame of 0.02 s adds a sample of 50.
    if (dt > 0.0f) FrameRateAverage.AddSample(1.0f / dt);
    const int32_t ping = links.pingMs ? links.pingMs() : 0;
    // Zero is also the answer of an unset link, so it is left out instead of pulling the average
    // down.
    if (ping > 0) PingAverage.AddSample(static_cast<float>(ping));
}

// ---- scores ----

BaseGameModeController::ScoreCells& BaseGameModeController::CellsOf(const std::string& playerId) {
    // Inserts an empty row for a player not seen before, so code that only reads must use find, as
    // GetScore does.
    return scores_[playerId];
}

int32_t BaseGameModeController::GetScore(const std::string& playerId, ScoreType type) const {
    const auto p = scores_.find(playerId);
    if (p == scores_.end()) return 0;
    const auto c = p->second.find(type);
    return c == p->second.end() ? 0 : c->second.amount;
}

// Passes on only the local player's AbilitiesPoints total. With localPlayerId unset nobody counts
// as local and nothing is raised.
void BaseGameModeController::RaiseAbilitiesPoints(const std::string& playerId, ScoreType type, int32_t amount) {
    if (type != ScoreType::AbilitiesPoints) return;
    if (!links.localPlayerId || playerId != links.localPlayerId()) return;
    AbilitiesPointsChanged.Raise(amount);
}

void BaseGameModeController::AddScore(const std::string& playerId, ScoreType type, int32_t n) {
    auto& cells = CellsOf(playerId);
    auto it = cells.find(type);
    if (it == cells.end()) {
        // A new cell starts at n itself, so the increase below must not run for it as well.
        it = cells.emplace(type, ScoreContainer{playerId, type, n}).first;
    } else {
        // Values reached through a tsl::ordered_map iterator are const, so the change goes through
        // operator[] instead of the iterator.
        cells[type].IncreaseAmount(n);
    }
    // The total is copied out before any event is raised. Listeners get this total and not the
    // step: 2 kills plus 1 raises 3.
    const int32_t amount = cells[type].amount;
    ScoreChanged.Raise(playerId, type, amount);
    RaiseAbilitiesPoints(playerId, type, amount);
}

// Creates a missing cell as AddScore does, and raises ScoreChanged even when the amount is the
// same as before.
void BaseGameModeController::SetScore(const std::string& playerId, ScoreType type, int32_t n) {
    auto& cells = CellsOf(playerId);
    auto it = cells.find(type);
    if (it == cells.end()) {
        cells.emplace(type, ScoreContainer{playerId, type, n});
    } else {
        cells[type].SetAmount(n);
    }
    ScoreChanged.Raise(playerId, type, n);
}

// An unknown player or a missing cell ends the call without an event. Both lookups use find, so a
// reduction never creates an entry.
void BaseGameModeController::ReduceScore(const std::string& playerId, ScoreType type, int32_t n) {
    const auto p = scores_.find(playerId);
    if (p == scores_.end()) return;
    auto& cells = scores_[playerId];
    if (cells.find(type) == cells.end()) return;
    cells[type].ReduceAmount(n);
    const int32_t amount = cells[type].amount;
    ScoreChanged.Raise(playerId, type, amount);
    RaiseAbilitiesPoints(playerId, type, amount);
}

// ---- remote calls ----

void BaseGameModeController::SendStartGame() {
    if (view) view->SendCall(Code(RealtimeRpcCode::StartGameRPC), RealtimeTarget::AllViaServer, {});
}

void BaseGameModeController::SendScoreChange(const std::string& playerId, ScoreType type, int32_t amount) {
    if (view) {
        // The score type travels as its integer value. When called through ScoreChanged, amount is
        // the player's new total, so the receiver must not add it up.
        view->SendCall(Code(RealtimeRpcCode::SendScoreChangeOnServerRPC), RealtimeTarget::Plugin,
                       {playerId, static_cast<int32_t>(type), amount});
    }
}

bool BaseGameModeController::OnEventFired(uint8_t code, const RealtimeArgs& args) {
    const auto c = static_cast<RealtimeRpcCode>(code);
    // False tells the caller that the code is not handled here. For the two codes below the answer
    // is true even when the call is dropped.
    if (c != RealtimeRpcCode::ChangeCurrentGameStateRPC && c != RealtimeRpcCode::DataFromPlugin) return false;
    // The game state and the plugin's data end matches and place players: only the room plugin
    // (or this client's offline stand-in) may send them.
    if (!Match::SenderRules::FromPlugin(Realtime::RealtimeClient::Of(*world()), args)) {
        Match::SenderRules::LogDropped(kWho, code, args, "not from the room plugin");
        return true;
    }
    // Arguments of the wrong type or count surface as RealtimeValueError while a hook reads them.
    // That drops this one call with a log entry; other exceptions pass through.
    try {
        if (c == RealtimeRpcCode::ChangeCurrentGameStateRPC) {
            OnGameStateChanged(args);
        } else {
            HandleDataFromPlugin(args);
        }
    } catch (const Realtime::RealtimeValueError& e) {
        Match::SenderRules::LogDropped(kWho, code, args, e.what());
    }
    return true;
}

// ---- hooks ----

void BaseGameModeController::HandleDataFromPlugin(const RealtimeArgs&) {}
// The empty hooks let a mode override just the events it needs.
void BaseGameModeController::OnPlayerSpawned(PlayerBaseEntity*) {}
void BaseGameModeController::RequestRespawn(PlayerBaseEntity*) {}
void BaseGameModeController::OnGameStateChanged(const RealtimeArgs&) {}
void BaseGameModeController::OnPlayerReconnected(const std::string&) {}
void BaseGameModeController::HandlePlayerEvent(PlayerBaseEntity*) {}

// Each AddScore here raises ScoreChanged, so while subscribed one kill by a player sends two
// totals to the plugin: the victim's deaths and the killer's kills.
void BaseGameModeController::OnPlayerKilled(PlayerBaseEntity* victim, IDamageDealer* killer) {
    if (victim) AddScore(victim->PlayerId(), ScoreType::Deaths, 1);
    // Mobs, traps and the zone earn nothing.
    if (auto* k = dynamic_cast<PlayerBaseEntity*>(killer)) AddScore(k->PlayerId(), ScoreType::Kills, 1);
}

void BaseGameModeController::SubscribePlayerEvents() {
    // Makes a repeated Initialize harmless: without the flag the handlers could be added twice and
    // a kill counted double.
    if (subscribed_) return;
    subscribed_ = true;
    auto& entity = Match::PlayerBaseEntity::S();
    // The key is built from this and a method, so UnsubscribePlayerEvents can build the same key
    // again to remove the lambda. The lambdas call virtual methods, so a mode's override is what
    // runs. An event added here needs its matching Remove there.
    entity.AnyPlayerKilled.Add(Engine::EventKey::Of(this, &BaseGameModeController::OnPlayerKilled),
                               [this](PlayerBaseEntity* v, IDamageDealer* k) { OnPlayerKilled(v, k); }).Detach();
    entity.AnyPlayerSpawned.Add(Engine::EventKey::Of(this, &BaseGameModeController::OnPlayerSpawned),
                                [this](PlayerBaseEntity* p) { OnPlayerSpawned(p); }).Detach();
    ScoreChanged.Add(Engine::EventKey::Of(this, &BaseGameModeController::SendScoreChange),
                     [this](const std::string& id, ScoreType t, int32_t n) { SendScoreChange(id, t, n); }).Detach();
    Match::PhotonEventsHandler::Of(*world()).disconnected.Add(
        Engine::EventKey::Of(this, &BaseGameModeController::ReportMatchDuration), [this] { ReportMatchDuration(); }).Detach();
}

void BaseGameModeController::UnsubscribePlayerEvents() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& entity = Match::PlayerBaseEntity::S();
    entity.AnyPlayerKilled.Remove(Engine::EventKey::Of(this, &BaseGameModeController::OnPlayerKilled));
    entity.AnyPlayerSpawned.Remove(Engine::EventKey::Of(this, &BaseGameModeController::OnPlayerSpawned));
    ScoreChanged.Remove(Engine::EventKey::Of(this, &BaseGameModeController::SendScoreChange));
    Match::PhotonEventsHandler::Of(*world()).disconnected.Remove(
        Engine::EventKey::Of(this, &BaseGameModeController::ReportMatchDuration));
}

void BaseGameModeController::Initialize(bool afterReconnect) {
    // Subscribed before the routine starts, so spawns and kills during preparation are already
    // heard.
    SubscribePlayerEvents();
    StartCoroutine(PrepareRoutine(afterReconnect));
}

// The default waits one frame and leaves isReady_ alone; a mode reports that it is ready through
// SetReady.
Engine::Routine BaseGameModeController::PrepareRoutine(bool) { co_await Engine::NextFrame{}; }

int32_t BaseGameModeController::SecondsSinceStart() {
    // With the default rounding mode nearbyint takes halves to the even number: 2.5 gives 2 and
    // 3.5 gives 4.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(Engine::Time::realtimeSinceStartup())));
}

void BaseGameModeController::StartMatch() {
    isMatchRunning_ = true;
    if (links.matchMayStart) links.matchMayStart();
    if (links.startTraps) links.startTraps();
    if (links.resetInBattleAnalytics) links.resetInBattleAnalytics();
    MatchStartTime = SecondsSinceStart();
    // Both averages start again here, so they cover this match alone; Update adds samples only
    // while the match runs.
    FrameRateAverage.Reset();
    PingAverage.Reset();
    if (links.beginBatch) links.beginBatch(ProgressOperation::Analytics);
    const std::string scene = links.activeSceneName ? links.activeSceneName() : std::string();
    // The count of matches played so far plus one is the number of the match now starting. With 6
    // played, "StartMatch_7" is sent; with 7 played the number is 8, past kCountedStartMatches,
    // and nothing is sent. The tutorial scene never sends it.
    const int32_t number = (links.matchesCount ? links.matchesCount() : 0) + 1;
    if (scene != kTutorialScene && number <= kCountedStartMatches && links.sendEvent10) {
        links.sendEvent10(0, "StartMatch_" + std::to_string(number), std::string());
    }
    if (links.sendMatchStarted) links.sendMatchStarted();
    // Closes the batch opened above, so both analytics sends must stay between the two calls.
    if (links.endBatch) links.endBatch();
    // Raised last, when the running flag, start time and averages are already set for listeners to
    // read.
    MatchStarted.Raise();
    S(*world()).AnyMatchStarted.Raise();
}

void BaseGameModeController::FinishMatch(MatchResult result) {
    // Both ends are rounded before subtracting, so the result can be off by up to a second: 10.4
    // to 70.6 gives 71 - 10 = 61.
    MatchDuration = SecondsSinceStart() - MatchStartTime;
    // Done before MatchFinished is raised, so kills from here on no longer score and a later
    // disconnect no longer triggers ReportMatchDuration.
    UnsubscribePlayerEvents();
    isMatchRunning_ = false;
    S(*world()).MatchFinished.Raise(result);
}

void BaseGameModeController::ReportMatchDuration() {
    if (links.beginBatch) links.beginBatch(ProgressOperation::Analytics);
    // Computed again here, because a disconnect can arrive before FinishMatch has set it.
    MatchDuration = SecondsSinceStart() - MatchStartTime;
    if (links.sendMatchDuration) links.sendMatchDuration(MatchDuration);
    if (links.endBatch) links.endBatch();
}

// Only team 2 gets side 2; any other team, or an unset link, gets side 1.
int32_t BaseGameModeController::CameraSide() { return links.localTeam && links.localTeam() == 2 ? 2 : 1; }

void BaseGameModeController::ApplyReconnectInfo(const RealtimeArgs& args) {
    try {
        // Argument 1 is the scores JSON, player id to score type to amount. Arguments 2 and 3, the
        // position and the killed flag, are optional.
        const std::string& json = args.String(1);
        // With exceptions turned off, unreadable text gives a discarded value, which then fails
        // the object check below.
        const auto doc = Engine::JsonText::Parse<nlohmann::json>(json, nullptr, false);
        if (!doc.is_object()) throw Realtime::RealtimeValueError("scores document is not a JSON object");
        // Read whole before anything is added, so a bad entry drops the call instead of half of it.
        std::vector<std::tuple<std::string, ScoreType, int32_t>> adds;
        for (const auto& [playerId, cells] : doc.items()) {
            if (!cells.is_object()) throw Realtime::RealtimeValueError("a player's scores are not an object");
            // An unregistered player is skipped before the amounts are checked, so a bad amount
            // there does not drop the call. With the link unset, every player is skipped.
            if (!links.isRegisteredPlayer || !links.isRegisteredPlayer(playerId)) continue;
            for (const auto& [key, amount] : cells.items()) {
                const auto type = ParseScoreType(key);
                if (!type) continue;  // unknown score types are skipped
                if (!amount.is_number_integer()) throw Realtime::RealtimeValueError("a score is not an integer");
                // Read as 64 bits so the range can be tested before narrowing: 2147483648 is
                // rejected here instead of wrapping to a negative score.
                const auto v = amount.get<int64_t>();
                if (v < INT32_MIN || v > INT32_MAX) throw Realtime::RealtimeValueError("a score is out of range");
                adds.emplace_back(playerId, *type, static_cast<int32_t>(v));
            }
        }
        std::optional<glm::vec3> position;
        bool killed = false;
        // These reads can throw too, so they also come before the first AddScore.
        if (args.Count() > 2) position = args.FiniteVector3(2);
        if (args.Count() > 3) killed = args.Bool(3);
        for (const auto& [id, type, n] : adds) AddScore(id, type, n);
        PlayerBaseEntity* me = links.localPlayer ? links.localPlayer() : nullptr;
        // The position is restored before Kill, so the player dies at the restored place.
        if (me && position) me->transform()->SetPosition(*position);
        if (me && killed) me->Kill();
    } catch (const Realtime::RealtimeValueError& e) {
        Match::SenderRules::LogDropped(kWho, Code(RealtimeRpcCode::PlayerReconnectInfoRPC), args, e.what());
    }
}

void BaseGameModeController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BaseGameModeController>("BaseGameModeController");
}

}  // namespace Quillory::Modes

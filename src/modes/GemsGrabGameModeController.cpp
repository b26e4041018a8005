/*
 * Runs the gem-collecting mode on a client: it places players at assigned points, keeps gem and
 * score counts, scatters a dead player's gems and heals the local player after a pause. World
 * events for pickups and damage feed the scores and the healing, while game-state calls drive the
 * countdowns, the start and the end of the match. The static RoundStarted flag separates the first
 * start of a round from later calls for the same state, and currentGameState keeps the end from
 * running twice. UI access goes through Ui(), which may be null, so the rules work without an
 * interface.
 */
#include "modes/GemsGrabGameModeController.h"

#include <climits>
#include <cmath>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/pools/PoolManager.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerEffectType.h"
#include "match/scene/GameController.h"
#include "match/scene/IMatchSession.h"
#include "match/world/SpawnSystemController.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "modes/IGemsGrabUI.h"
#include "platform/engine/Cast.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Modes {

using Match::GameController;
using Match::PickableType;
using Match::PlayerEffectType;
using Match::SpawnSystemController;
using Realtime::RealtimeArgs;

namespace {
constexpr const char* kWho = "GemsGrabGameModeController";

// Sets just the links that are still empty, so one assigned before Awake wins over the world's
// default.
template <class F>
void Fill(F& mine, const F& fallback) {
    if (!mine) mine = fallback;
}
}  // namespace

GemsGrabGameModeController::Statics& GemsGrabGameModeController::GgS() {
    return Engine::World::Current().Statics<GemsGrabGameModeController>();
}

GemsGrabGameModeController* GemsGrabGameModeController::GgInstance() {
    return Engine::Cast<GemsGrabGameModeController>(BaseGameModeController::Instance());
}

// Looked up on each call and null when the object was not created or is gone; callers must test
// it.
IGemsGrabUI* GemsGrabGameModeController::Ui() const {
    Engine::GameObject* go = ui_.Get();
    return go ? go->GetComponent<IGemsGrabUI>() : nullptr;
}

void GemsGrabGameModeController::Awake() {
    const Links& d = world()->Statics<GemsGrabGameModeController>().defaults;
    Fill(ggLinks.gameModeUiParent, d.gameModeUiParent);
    Fill(ggLinks.random01, d.random01);
    Fill(ggLinks.throwGem, d.throwGem);
    // A new match starts its round afresh; a reconnect keeps the round started.
    if (!Engine::Services::Of(*world()).Get<Match::IMatchSession>().IsReconnect()) GameController::S().RoundStarted = false;
    BaseGameModeController::Awake();
}

// Seconds from now to stamp, negative once it has passed. The unsigned subtraction keeps the
// result right across the 32-bit wrap: now 2147483000 and stamp -2147481296 differ by 3000 ms,
// which gives 3.0.
float GemsGrabGameModeController::SecondsUntil(int32_t stamp, int32_t now) {
    const auto diff = static_cast<int32_t>(static_cast<uint32_t>(stamp) - static_cast<uint32_t>(now));
    return static_cast<float>(static_cast<double>(diff) / 1000.0);
}

int32_t GemsGrabGameModeController::ServerNow() const {
    return Realtime::RealtimeClient::Of(*world()).ServerTimestamp();
}

// ---- preparation and the first spawn ----

void GemsGrabGameModeController::Initialize(bool afterReconnect) {
    // A repeated Initialize keeps the existing UI. A missing template is logged and the mode goes
    // on without one.
    if (!ui_) {
        auto& resources = Engine::Resources::Current();
        const auto t = resources.Exists(kUiTemplate) ? resources.LoadTemplate(kUiTemplate) : nullptr;
        if (t) {
            Engine::Transform* parent = ggLinks.gameModeUiParent ? ggLinks.gameModeUiParent() : nullptr;
            ui_ = resources.Instantiate(*t, parent);
        } else {
            Engine::Debug::LogError(std::string("[") + kWho + "] no template \"" + kUiTemplate + "\"", this);
        }
    }
    if (auto* spawn = SpawnSystemController::Instance()) spawn->BuildTeamSpawnLists();
    BaseGameModeController::Initialize(afterReconnect);
}

// Ready is reported after the base preparation has ended, not merely started.
Engine::Routine GemsGrabGameModeController::PrepareRoutine(bool afterReconnect) {
    co_await BaseGameModeController::PrepareRoutine(afterReconnect);
    SetReady(true);
}

void GemsGrabGameModeController::HandlePlayerEvent(PlayerBaseEntity* player) {
    BaseGameModeController::HandlePlayerEvent(player);
    if (!player) return;
    StartCoroutine(SpawnLocalPlayerRoutine(player));
}

// Asks the master for a spawn point, then checks once per frame until it is assigned. The first
// lines use the player unchecked, so the caller must pass a live one, as HandlePlayerEvent does by
// rejecting null.
Engine::Routine GemsGrabGameModeController::SpawnLocalPlayerRoutine(Engine::Ref<PlayerBaseEntity> player) {
    const std::string id = player->PlayerId();
    const int32_t team = player->PlayerTeam();
    const auto* view = player->GetComponent<Realtime::RealtimeView>();
    // An entity without a network view is requested in the name of the local actor.
    const int32_t owner = view ? view->OwnerActor() : Realtime::RealtimeClient::Of(*world()).LocalActor();
    if (auto* spawn = SpawnSystemController::Instance()) spawn->RequestSpawnPointFromMaster(id, owner, team);
    while (true) {
        // The player may be destroyed between frames, and the routine then ends without reporting
        // ready.
        if (!player) co_return;
        auto* spawn = SpawnSystemController::Instance();
        if (spawn && spawn->HasAssignedSpawnPoint(id)) {
            const auto point = spawn->GetAssignedSpawnPoint(id, team);
            if (!point) co_return;
            player->transform()->SetPosition(point->Position());
            player->transform()->SetRotation(point->rotation);
            player->ApplyNetworkRotation(point->rotation);
            // Sent after the position and rotation are set, so the player doesn't count as ready
            // before it is placed.
            if (auto* gc = GameController::Instance()) gc->SendPlayerIsReadyToStart();
            co_return;
        }
        Engine::Debug::LogError("WAITING SPAWN POINT FROM MASTER");
        co_await Engine::NextFrame{};
    }
}

// ---- events ----

void GemsGrabGameModeController::SubscribePlayerEvents() {
    BaseGameModeController::SubscribePlayerEvents();
    // The flag makes repeated calls harmless: a second handler would count each gem twice.
    if (ggSubscribed_) return;
    ggSubscribed_ = true;
    // Every pickable of this world reaches the mode, whenever the manager came up.
    Match::PickableManager::S().AnyPicked.Add(this, &GemsGrabGameModeController::OnPickableCollected).Detach();
    Match::PlayerBaseEntity::S().AnyPlayerDamaged.Add(this, &GemsGrabGameModeController::OnAnyPlayerDamaged).Detach();
}

void GemsGrabGameModeController::UnsubscribePlayerEvents() {
    BaseGameModeController::UnsubscribePlayerEvents();
    if (!ggSubscribed_) return;
    ggSubscribed_ = false;
    Match::PickableManager::S().AnyPicked.Remove(this, &GemsGrabGameModeController::OnPickableCollected);
    Match::PlayerBaseEntity::S().AnyPlayerDamaged.Remove(this, &GemsGrabGameModeController::OnAnyPlayerDamaged);
}

// One gem adds 1 to both the carried and the total count, and kGemPoints to both point scores.
// GemPicked is raised last, so its listeners already see the new scores.
void GemsGrabGameModeController::OnPickableCollected(Match::PickableItem* item, PlayerBaseEntity* player) {
    if (!item || !player || item->pickableType != PickableType::Gem) return;
    const std::string id = player->PlayerId();
    AddScore(id, ScoreType::CurrentGems, 1);
    AddScore(id, ScoreType::GemsPickedUp, 1);
    AddScore(id, ScoreType::AbilitiesPoints, kGemPoints);
    AddScore(id, ScoreType::CommonScore, kGemPoints);
    GgS().GemPicked.Raise(item, player);
}

void GemsGrabGameModeController::OnPlayerKilled(PlayerBaseEntity* victim, IDamageDealer* killer) {
    BaseGameModeController::OnPlayerKilled(victim, killer);
    if (!victim) return;
    const std::string id = victim->PlayerId();
    // Read before the reduction, because the same number decides how many gems are thrown below.
    const int32_t gems = GetScore(id, ScoreType::CurrentGems);
    ReduceScore(id, ScoreType::CurrentGems, gems);
    // Stays null when the killer is not a player, and then no kill points are given.
    auto* k = Engine::Cast<PlayerBaseEntity>(killer);
    // Throwing is limited to the client that owns the victim; otherwise each client would drop its
    // own set of gems.
    if (victim->IsMine()) {
        const glm::vec3 start = victim->transform()->position() + glm::vec3(0, 1, 0) * 0.3f;
        for (int32_t i = 0; i < gems; ++i) {
            // A uniform point of the unit disc, scaled by the scatter radius.
            const float a = (ggLinks.random01 ? ggLinks.random01() : 0.0f) * 6.28318530718f;
            // The square root spreads the points evenly over the area: a draw of 0.25 gives half
            // the radius, and the inner half-radius disc holds a quarter of the area. Without it
            // the gems would crowd the centre.
            const float r = std::sqrt(ggLinks.random01 ? ggLinks.random01() : 0.0f) * kGemScatterRadius;
            const glm::vec3 landing = start + glm::vec3(std::cos(a) * r, 0, std::sin(a) * r);
            if (ggLinks.throwGem) ggLinks.throwGem(start, landing);
        }
        // Reserves a point under the same id and team that RequestRespawn later looks up.
        if (auto* spawn = SpawnSystemController::Instance()) spawn->ReserveSpawnPoint(id, victim->PlayerTeam());
        if (k) AddScore(k->PlayerId(), ScoreType::AbilitiesPoints, kKillAbilityPoints);
    }
    AddScore(id, ScoreType::CommonScore, kDeathScore);
    if (k) {
        if (k->IsLocalPlayer()) AddScore(k->PlayerId(), ScoreType::AbilitiesPoints, kKillAbilityPoints);
        AddScore(k->PlayerId(), ScoreType::CommonScore, kKillScore);
    }
}

// Moves the player to the point already assigned to it. With none assigned it logs an error and
// leaves the player where it is.
void GemsGrabGameModeController::RequestRespawn(PlayerBaseEntity* player) {
    if (!player) return;
    auto* spawn = SpawnSystemController::Instance();
    const auto point = spawn ? spawn->GetAssignedSpawnPoint(player->PlayerId(), player->PlayerTeam()) : nullptr;
    if (!point) {
        Engine::Debug::LogError(std::string("[") + kWho + "] no spawn point for " + player->PlayerId(), this);
        return;
    }
    player->RaiseTeleported(point->Position(), point->rotation);
}

// ---- regeneration ----

void GemsGrabGameModeController::OnAnyPlayerDamaged(PlayerBaseEntity* entity, float, IDamageDealer*) {
    if (!entity || !entity->IsLocalPlayer()) return;
    // Each hit on the local player restarts the full delay, and stopping the old routine keeps two
    // from healing at once.
    if (regenerationRoutine_.IsRunning()) StopCoroutine(regenerationRoutine_);
    regenerationRoutine_ = StartCoroutine(RegenerationRoutine(entity));
}

// Unlike a one-time heal, this keeps checking at full health and just hides the effect. It ends
// when the player dies, the entity is gone or a new hit replaces it.
Engine::Routine GemsGrabGameModeController::RegenerationRoutine(Engine::Ref<PlayerBaseEntity> player) {
    if (player) player->HideEffect(PlayerEffectType::HealParticleLoop);
    co_await Engine::WaitForSeconds{kRegenerationDelay};
    while (player) {
        if (player->IsKilled()) {
            player->HideEffect(PlayerEffectType::HealParticleLoop);
            co_return;
        }
        if (player->CurrentHealth() < player->MaxHealth()) {
            player->Heal(kRegenerationShare * player->MaxHealth());
            player->ShowEffectUntilHidden(PlayerEffectType::HealParticleLoop);
        } else {
            player->HideEffect(PlayerEffectType::HealParticleLoop);
        }
        co_await Engine::WaitForSeconds{kRegenerationStep};
    }
}

// ---- game states ----

void GemsGrabGameModeController::OnGameStateChanged(const RealtimeArgs& args) {
    BaseGameModeController::OnGameStateChanged(args);
    const auto s = static_cast<CurrentGameState>(args.Int32(0));
    if (s == CurrentGameState::EndRound) {
        // Read whole before anything changes: a malformed document drops the call.
        const int32_t winner = args.Count() > 2 ? args.Int32(2) : 0;
        std::vector<std::tuple<std::string, ScoreType, int32_t>> sets;
        if (args.Count() > 3) {
            const auto doc = Engine::JsonText::Parse<nlohmann::json>(args.String(3), nullptr, false);
            if (!doc.is_object()) throw Realtime::RealtimeValueError("final scores are not a JSON object");
            for (const auto& [playerId, cells] : doc.items()) {
                if (!cells.is_object()) throw Realtime::RealtimeValueError("a player's scores are not an object");
                for (const auto& [key, amount] : cells.items()) {
                    const auto type = ParseScoreType(key);
                    // Unknown score types are skipped before their amount is checked, so they
                    // can't make the call fail.
                    if (!type) continue;
                    if (!amount.is_number_integer()) throw Realtime::RealtimeValueError("a score is not an integer");
                    // Read as 64 bits so that a number such as 3000000000 is rejected instead of
                    // being cut to 32 bits.
                    const auto v = amount.get<int64_t>();
                    if (v < INT32_MIN || v > INT32_MAX) throw Realtime::RealtimeValueError("a score is out of range");
                    sets.emplace_back(playerId, *type, static_cast<int32_t>(v));
                }
            }
        }
        // A repeated end (a resent call) must not finish the match twice.
        if (currentGameState == CurrentGameState::EndRound) return;
        // The final scores replace the local counts before the result is shown and the match
        // finishes.
        for (const auto& [id, type, n] : sets) SetScore(id, type, n);
        const int32_t mine = links.localTeam ? links.localTeam() : 0;
        // With winner 2, a local team of 2 gets Victory and a local team of 1 gets Defeat; winner
        // 0 is tested first.
        const MatchResult result =
            winner == 0 ? MatchResult::Draw : winner == mine ? MatchResult::Victory : MatchResult::Defeat;
        // Set before the UI and FinishMatch run, so an end that arrives while they work is already
        // seen as a repeat.
        currentGameState = s;
        if (auto* ui = Ui()) ui->StartEndGame(result);
        FinishMatch(result);
        return;
    }
    if (s == CurrentGameState::EndRoundTimer) {
        if (auto* ui = Ui()) ui->StartEndRoundCountdown(SecondsUntil(args.Int32(1), ServerNow()));
    } else if (s == CurrentGameState::RoundInProgress) {
        // Once the round has started, this state means that a running end countdown is cancelled
        // and play goes on.
        if (GameController::S().RoundStarted) {
            if (auto* ui = Ui()) ui->StopEndRoundCountdown();
            // A client that rejoined the running round saw its countdown before the cut: its match
            // starts at once, or the ready time-out would send it to the lobby.
            if (!IsMatchRunning()) StartMatch();
        } else {
            if (auto* ui = Ui()) ui->ShowRoundStart();
            // Set before the countdown begins, so a second call during it takes the branch above
            // and doesn't start another countdown.
            GameController::S().RoundStarted = true;
            // The timer and the start routine get the same span: a stamp 5000 ms ahead gives both
            // 5.0 seconds.
            const float seconds = SecondsUntil(args.Int32(1), ServerNow());
            if (auto* ui = Ui()) ui->StartPreStartTimer(seconds);
            StartCoroutine(RoundStartRoutine(seconds));
        }
    }
    currentGameState = s;
}

// Prepares the pools and waits for them before the countdown wait, so the match doesn't start
// while they are still filling. Without a pool manager that step is skipped.
Engine::Routine GemsGrabGameModeController::RoundStartRoutine(float seconds) {
    if (auto* pools = Core::PoolManager::Instance()) pools->Prepare();
    while (true) {
        const auto* pools = Core::PoolManager::Instance();
        if (!pools || !pools->IsPreparing()) break;
        co_await Engine::NextFrame{};
    }
    co_await Engine::NextFrame{};
    // A start time that has already passed gives zero or less and skips this wait.
    if (seconds > 0) co_await Engine::WaitForSeconds{seconds};
    StartMatch();
}

void GemsGrabGameModeController::OnPlayerReconnected(const std::string& playerId) {
    BaseGameModeController::OnPlayerReconnected(playerId);
    // Sends the stored gem count to the UI again, since a reconnect by itself changes no score.
    if (auto* ui = Ui()) ui->OnScoreChanged(playerId, ScoreType::CurrentGems, GetScore(playerId, ScoreType::CurrentGems));
}

void GemsGrabGameModeController::ApplyReconnectInfo(const RealtimeArgs& args) {
    BaseGameModeController::ApplyReconnectInfo(args);
    // Without a position from the plugin the rejoined player would stay where the reconnect made it,
    // below the map: it enters again at a point of its team's side.
    if (args.Count() > 2) return;
    PlayerBaseEntity* me = links.localPlayer ? links.localPlayer() : nullptr;
    auto* spawn = SpawnSystemController::Instance();
    if (!me || !spawn) return;
    // When no point can be reserved the player is not moved.
    if (const auto point = spawn->ReserveSpawnPoint(me->PlayerId(), me->PlayerTeam())) {
        me->RaiseTeleported(point->Position(), point->rotation);
    }
}

// Registers the type by name alone; no fields are exposed here.
void GemsGrabGameModeController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GemsGrabGameModeController>("GemsGrabGameModeController");
}

}  // namespace Quillory::Modes

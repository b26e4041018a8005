#pragma once
#include <cstdint>
#include <functional>
#include <tsl/ordered_map.h>
#include <optional>
#include <string>

#include "core/tools/FPSCounter.h"
#include "match/room/ViewIDSetUpBehaviour.h"
#include "match/stats/PlayerStatistics.h"
#include "modes/ScoreType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "progress/sync/ProgressOperation.h"

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace CombatConstructionSystem {
class IDamageDealer;
}

namespace Quillory::Match {
class PlayerBaseEntity;
}

namespace Quillory::Modes {

using Match::MatchResult;

// The base of every game mode in a match scene: the score table, the game state the room plugin
// announces, the match start and finish with their events. The match-scene controller calls
// Initialize, waits for IsReady, creates the local player and hands it to HandlePlayerEvent.
class BaseGameModeController : public Match::ViewIDSetUpBehaviour, public Realtime::IRemoteCallReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using IDamageDealer = CombatConstructionSystem::IDamageDealer;
    using PlayerBaseEntity = Match::PlayerBaseEntity;
    using ScoreCells = tsl::ordered_map<ScoreType, ScoreContainer>;
    using ScoreTable = tsl::ordered_map<std::string, ScoreCells>;

    // What the mode asks of the subsystems around it; an unset link does nothing (or answers 0).
    struct Links {
        std::function<std::string()> localPlayerId;
        std::function<void()> startTraps;
        std::function<void()> resetInBattleAnalytics;
        std::function<void(ProgressOperation)> beginBatch;
        std::function<void()> endBatch;
        std::function<int32_t()> matchesCount;  // all matches played ("bt")
        std::function<std::string()> activeSceneName;
        std::function<void(int32_t, const std::string&, const std::string&)> sendEvent10;
        std::function<void()> sendMatchStarted;
        std::function<void(int32_t seconds)> sendMatchDuration;
        std::function<int32_t()> pingMs;
        std::function<int32_t()> localTeam;  // the local player's "team" property
        // The local player entity and the registered player ids (reconnect info).
        std::function<PlayerBaseEntity*()> localPlayer;
        std::function<bool(const std::string& playerId)> isRegisteredPlayer;
        // Tells the match-scene controller the match may start (its ready-to-start flag).
        std::function<void()> matchMayStart;
    };
    // Kept per world: the static events hear every match of that world.
    struct Statics {
        Engine::Ref<BaseGameModeController> instance;
        Engine::Event<> Created;
        Engine::Event<MatchResult> MatchFinished;
        Engine::Event<> AnyMatchStarted;
        Links defaults;
    };
    static Statics& S();
    static Statics& S(Engine::World& world);
    static BaseGameModeController* Instance();

    static constexpr const char* kTutorialScene = "Tutorial";
    static constexpr int32_t kCountedStartMatches = 7;

    Links links;
    Core::FPSCounter::AverageCounter FrameRateAverage;
    Core::FPSCounter::AverageCounter PingAverage;
    int32_t MatchStartTime = 0;
    int32_t MatchDuration = 0;
    CurrentGameState currentGameState = CurrentGameState::PrepareGame;
    Engine::Event<const std::string&, ScoreType, int32_t> ScoreChanged;
    Engine::Event<int32_t> AbilitiesPointsChanged;
    Engine::Event<> MatchStarted;

    BaseGameModeController();
    ~BaseGameModeController() override;

    bool IsMatchRunning() const { return isMatchRunning_; }
    bool IsReady() const { return isReady_; }
    const ScoreTable& Scores() const { return scores_; }
    int32_t GetScore(const std::string& playerId, ScoreType type) const;
    void AddScore(const std::string& playerId, ScoreType type, int32_t n);
    void SetScore(const std::string& playerId, ScoreType type, int32_t n);
    void ReduceScore(const std::string& playerId, ScoreType type, int32_t n);

    void SendStartGame();
    void SendScoreChange(const std::string& playerId, ScoreType type, int32_t amount);
    void ReportMatchDuration();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // One body for both receiver slots.
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;

    virtual void OnCreated();
    virtual void OnDestroyed();
    virtual void HandleDataFromPlugin(const Realtime::RealtimeArgs& args);
    virtual void OnPlayerKilled(PlayerBaseEntity* victim, IDamageDealer* killer);
    virtual void SubscribePlayerEvents();
    virtual void UnsubscribePlayerEvents();
    virtual void OnPlayerSpawned(PlayerBaseEntity* player);
    virtual void Initialize(bool afterReconnect);
    virtual void StartMatch();
    virtual void FinishMatch(MatchResult result);
    virtual void RequestRespawn(PlayerBaseEntity* player);
    virtual void OnGameStateChanged(const Realtime::RealtimeArgs& args);
    virtual Engine::Routine PrepareRoutine(bool afterReconnect);
    virtual void OnPlayerReconnected(const std::string& playerId);
    virtual void HandlePlayerEvent(PlayerBaseEntity* player);
    virtual int32_t CameraSide();
    // The scores JSON's amounts are added to what the table holds, not stored: a reconnecting
    // client starts empty, so adding restores the totals.
    virtual void ApplyReconnectInfo(const Realtime::RealtimeArgs& args);

protected:
    void SetReady(bool ready) { isReady_ = ready; }
    // Seconds since the application started, to the nearest whole second.
    static int32_t SecondsSinceStart();

private:
    ScoreCells& CellsOf(const std::string& playerId);
    void RaiseAbilitiesPoints(const std::string& playerId, ScoreType type, int32_t amount);

    ScoreTable scores_;
    bool isMatchRunning_ = false;
    bool isReady_ = false;
    bool subscribed_ = false;
};

}  // namespace Quillory::Modes

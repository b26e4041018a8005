#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "core/pools/PoolItemDealer.h"
#include "matchbase/GameMode.h"
#include "matchbase/PickableType.h"
#include "modes/BaseGameModeController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class GameObject;
}

namespace Realtime {
struct RealtimePlayer;
}

namespace Quillory::Match {
class IBattleRoyaleZoneService;
class IGemThrower;
class IRandomDraw;
}  // namespace Quillory::Match

namespace Quillory::Modes {

class IBattleRoyaleDisplay;
class ILocalPlayerFocus;
class IMatchEndService;
class IModeSelection;
class IPoolPreparation;

// The battle-royale mode on every client: alive players and teams, the round start after the
// plugin's announcement and the countdown, the local player's placement, the match end; revive of
// teammates, gem drops and sharing, and the energy buffs of gem levels. The match rules belong to
// the room plugin (or its offline counterpart); this keeps the local view and a fallback end.
class BattleRoyaleGameModeController : public BaseGameModeController {
public:
    using GameMode = Match::GameMode;
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kUiTemplate = "GameModesResources/BattleRoyaleUI";
    static constexpr float kCountdownSeconds = 10.0f;
    static constexpr float kLocalEndDelay = 6.0f;
    static constexpr float kTeammateOffset = 1.5f;
    static constexpr int32_t kMaxPlace = 10;
    static constexpr int32_t kMaxDroppedGems = 3;

    struct Statics {
        Engine::Event<> LocalPlayerPlaced;
    };
    static Statics& BrS();
    static BattleRoyaleGameModeController* BrInstance();

    Core::PoolItemDealer reviveParticlePoolDealer{false};
    int32_t ReviveTime = 12;

    Engine::Event<int32_t> AlivePlayersChanged;
    Engine::Event<int32_t> AliveTeamsChanged;

    void AddAliveTeamsChangedHandler(const Engine::EventKey& key, std::function<void(int32_t)> handler);
    void RemoveAliveTeamsChangedHandler(const Engine::EventKey& key);

    // Queries.
    int32_t AlivePlayersCount() const { return alivePlayersCount_; }
    int32_t AliveTeamsCount() const { return static_cast<int32_t>(aliveTeams_.size()); }
    bool IsTeamMatch() const { return isTeamMatch_; }
    const std::map<int32_t, std::set<std::string>>& AliveTeams() const { return aliveTeams_; }
    const std::map<int32_t, std::set<std::string>>& TeamPlayers() const { return teamPlayers_; }
    std::string TeammateId() const;
    // The smallest team ever seen; 1 when no team exists (a solo match's rewards).
    int32_t SmallestTeamSize() const;
    bool IsEndRoutineRunning() const { return endRoutine_.IsRunning(); }
    // From Initialize to the match's finish: the pickable, respawn and room handlers listen.
    bool ArePlayerEventsSubscribed() const { return brSubscribed_; }
    bool IsReviving(PlayerBaseEntity* player) const;
    bool ReviveFinalPart() const { return reviveFinalPart_; }
    std::optional<glm::vec3> RevivePosition(PlayerBaseEntity* player) const;
    Engine::GameObject* Ui() const { return ui_.Get(); }

    void UpdateAliveTeams(int32_t team, const std::string& playerId, bool remove);
    void EndMatch(MatchResult result, int32_t winningTeam);
    void EndRoundLocal();
    void OnSpawnZonesChosen();
    void SetReviving(bool on, PlayerBaseEntity* player);
    void ApplyRevive(const std::string& playerId, bool revived);
    // The pickable manager's picked event: the item's type and, for ability items, their rarity.
    void OnPickableCollected(Match::PickableType type, int32_t abilityRarity, PlayerBaseEntity* picker);
    void OnPlayerRespawned(PlayerBaseEntity* player);
    void OnMobDied(glm::vec3 position, IDamageDealer* killer, bool isBigMob);
    void OnRoomPlayerLeft(const Realtime::RealtimePlayer& player);

    static Match::PickableType PickableTypeForRarity(int32_t rarity);
    // The gem about to be added counts: level = current gems + 1.
    static void ApplyEnergyBuffs(PlayerBaseEntity* player);

    // The delay the countdown would take from the plugin's round start time, both server stamps
    // in milliseconds; the difference is taken wrap-safe (the stamps are 32-bit and wrap).
    static double CountdownDelaySeconds(int32_t roundStart, int32_t now, bool specificSpawn);

    void Awake() override;
    void OnDestroyed() override;
    void HandleDataFromPlugin(const Realtime::RealtimeArgs& args) override;
    void OnPlayerKilled(PlayerBaseEntity* victim, IDamageDealer* killer) override;
    void SubscribePlayerEvents() override;
    void UnsubscribePlayerEvents() override;
    void OnPlayerSpawned(PlayerBaseEntity* player) override;
    void Initialize(bool afterReconnect) override;
    void StartMatch() override;
    void FinishMatch(MatchResult result) override;
    void RequestRespawn(PlayerBaseEntity* player) override;
    void OnGameStateChanged(const Realtime::RealtimeArgs& args) override;
    Engine::Routine PrepareRoutine(bool afterReconnect) override;
    void HandlePlayerEvent(PlayerBaseEntity* player) override;
    int32_t CameraSide() override { return 1; }

private:
    // The subsystems around the mode that live above it or are not built yet, as the world
    // binds them.
    IModeSelection& Selection() const;
    Match::IBattleRoyaleZoneService& Zone() const;
    IBattleRoyaleDisplay& Display() const;
    IMatchEndService& MatchEnd() const;
    ILocalPlayerFocus& Focus() const;
    Match::IGemThrower& Gems() const;
    Match::IRandomDraw& Random() const;
    IPoolPreparation& Pools() const;
    GameMode Mode() const;
    bool TestBotsMap() const;
    void SetAlivePlayersCount(int32_t n);
    void SetCurrentGameState(CurrentGameState s) { currentGameState = s; }
    void AddEveryRegisteredPlayer();
    std::vector<PlayerBaseEntity*> RegisteredPlayers() const;
    PlayerBaseEntity* FindPlayer(const std::string& id) const;
    bool IsLocalTeam(const PlayerBaseEntity& player) const;
    void ApplyTeamColours();
    void SendPluginData(Realtime::RealtimeList args);
    void ShowReviveParticle(glm::vec3 point);
    void EndOwnRevive(PlayerBaseEntity& player);
    std::optional<glm::vec3> ChooseRevivePoint(const PlayerBaseEntity& player) const;
    Engine::Routine PlaceLocalPlayerRoutine(Engine::Ref<PlayerBaseEntity> player);
    Engine::Routine StartCountdown();
    Engine::Routine EndRoutine();
    Engine::Routine ReviveRoutine(Engine::Ref<PlayerBaseEntity> player);
    Engine::Routine ReviveParticleRoutine(glm::vec3 point);

    int32_t alivePlayersCount_ = 0;
    bool isTeamMatch_ = false;
    std::map<int32_t, std::set<std::string>> aliveTeams_;
    std::map<int32_t, std::set<std::string>> teamPlayers_;
    Engine::RoutineHandle endRoutine_;
    Engine::RoutineHandle countdown_;
    // Keyed by player id: an entity pointer is never kept across frames.
    std::unordered_map<std::string, Engine::RoutineHandle> reviveRoutines_;
    std::unordered_map<std::string, glm::vec3> revivePositions_;
    bool reviveFinalPart_ = false;
    bool brSubscribed_ = false;
    Engine::Ref<Engine::GameObject> ui_;
};

}  // namespace Quillory::Modes

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "match/room/LocalPlayerInfo.h"
#include "match/scene/SpawnPose.h"
#include "matchbase/GameMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/realtime/IRemoteCallReceiver.h"

namespace Engine {
class ComponentRegistry;
}

namespace Realtime {
class RealtimeView;
}

namespace Quillory::Match {

class ILocalPlayerPlacement;
class IMatchModeDriver;
class IMatchSession;
class ISpawnZoneChoice;
class OfflineServerRelay;
class PlayerBaseEntity;
class PlayerController;
class PlayerNetworkController;

// The root of a match scene: wakes the message processing, sets up offline matches, spawns the
// local player, waits for the spawn points and the start, and receives the match-wide calls.
class GameController : public Engine::Behaviour, public Realtime::IRemoteCallReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr double kReadyTimeout = 40.0;
    static constexpr size_t kMaxBots = 32;
    static constexpr const char* kPlayerPrefab = "Player";

    using LocalPlayerInfo = Match::LocalPlayerInfo;
    static constexpr const char* kCameraPrefab = "PlayerCamera";
    static constexpr const char* kInGameUIPrefab = "InGameUI";
    static constexpr float kTeammateSpawnOffset = 1.5f;

    using SpawnPose = Match::SpawnPose;
    struct Statics {
        Engine::Ref<GameController> instance;
        Engine::Event<> matchStarted;
        Engine::Event<> awoken;
        // Set by a mode when its round-start countdown begins; a reconnecting client keeps it, so
        // the countdown is not replayed.
        bool RoundStarted = false;
    };
    static GameController* Instance();
    static Statics& S();

    bool isOfflineMode = false;
    Engine::Ref<Realtime::RealtimeView> view;

    GameController();
    ~GameController() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;

    void SetReadyToStart() { readyToStart_ = true; }
    void SendPlayerIsReadyToStart();
    void SendSynchColor(int32_t zone, const std::string& firstUserId, const std::string& secondUserId);
    void RequestCreateBot(const std::string& text, const std::string& botId, int32_t value);
    // The room owner draws which teammate chooses the side, for everyone.
    void ChooseSpecificSpawnSide();
    // Puts the local player on the chosen spawn point, beside it when a teammate shares it.
    void PlaceAtSpawnPoint();

    // Set by the configurator while it assembles this client's own player.
    void SetLocalPlayer(PlayerBaseEntity* entity);
    void SetLocalPlayerController(PlayerController* controller);
    PlayerBaseEntity* LocalPlayer() const { return localPlayer_.Get(); }
    PlayerController* LocalPlayerController() const { return localPlayerController_.Get(); }

    bool IsMatchRunning() const { return running_; }
    bool IsLocalPlayerSpawned() const { return spawned_; }
    bool IsMatchStarted() const { return started_; }
    // The draw order of the next muzzle clip: 99, 98, ... 2, then 100 again.
    int32_t NextMuzzleSortingOrder() {
        if (--muzzleOrder_ < 2) muzzleOrder_ = 100;
        return muzzleOrder_;
    }
    bool ResumeCheckRunning() const { return resumeChecksLeft_ > 0; }
    PlayerNetworkController* LocalNetworkController() const { return localController_.Get(); }
    OfflineServerRelay* Relay() const { return relay_.get(); }

private:
    // The game mode, spawn system, bots and scene services the controller calls, as the world
    // binds them.
    IMatchSession& Session() const;
    IMatchModeDriver& ModeDriver() const;
    ISpawnZoneChoice& SpawnZones() const;
    ILocalPlayerPlacement& Placement() const;
    int32_t muzzleOrder_ = 100;
    enum class Step { Idle, OnGameMap, WaitSpawnSide, WaitSpawnPoints, WaitRegistered, WaitLocalPlayer, LastFrame, WaitReady };
    void SetUpOffline();
    void CreateInGameUI();
    void Spawn();
    void AdvanceSpawn();
    void ChooseMainSpawner(bool flag);
    bool IsMainChooser(int32_t actor, bool flag) const;
    const char* ZoneClaimRefusal(const Realtime::RealtimeArgs& args) const;
    void AdvanceResumeCheck();
    size_t RoomPlayerCount() const;
    void CreateLocalPlayer(glm::vec3 position, bool reconnect);
    PlayerNetworkController* ReadyLocalPlayer() const;
    bool waitSpawnSide_ = false;
    Engine::Ref<PlayerBaseEntity> localPlayer_;
    Engine::Ref<PlayerController> localPlayerController_;

    std::unique_ptr<OfflineServerRelay> relay_;
    bool running_ = false;
    bool spawned_ = false;
    bool started_ = false;
    bool readyToStart_ = false;
    bool reconnect_ = false;
    double readyTimeLeft_ = kReadyTimeout;
    bool timeoutActive_ = false;
    Step step_ = Step::Idle;
    std::optional<bool> pendingSpawnSide_;
    std::optional<bool> spawnSide_;  // the side's flag as received, kept to check the teams' claims
    static constexpr double kResumeCheckSeconds = 1.0;
    int resumeChecksLeft_ = 0;
    double resumeWait_ = 0.0;
    Engine::Ref<PlayerNetworkController> localController_;
};

}  // namespace Quillory::Match

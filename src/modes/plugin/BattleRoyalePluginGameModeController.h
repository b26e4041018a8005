#pragma once
#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>

#include "modes/plugin/BasePluginGameModeController.h"

namespace PluginGameMode {

// One registered player or bot.
struct BRPlayerInfo {
    std::string userID;
    bool isKilled = false;
    bool respawnInFinalProgress = false;  // a revive was granted and not yet seen to happen
};

// The room plugin's battle-royale rules on the device: who is alive in which team, revives,
// places, the end of the round with its scores, and the zone scenario.
class BattleRoyalePluginGameModeController : public BasePluginGameModeController {
public:
    static void Register(Engine::ComponentRegistry& registry);

    int32_t StartDelaySeconds() override { return 6; }
    int32_t UnusedQuery() override { return 5; }
    void HandleRemoteCall(uint8_t code, const Realtime::RealtimeArgs& args) override;
    void HandlePluginDataRPCFromClient(const Realtime::RealtimeArgs& args) override;
    void SetPlayerReadyState(const std::string& playerId, bool ready) override;
    bool ChangeGameState(CurrentGameState state, int32_t delayMs, const Realtime::RealtimeList& extra) override;

    int32_t TeamsAlive() const { return teamsAlive_; }
    int32_t PlayersAlive() const { return playersAlive_; }
    const tsl::ordered_map<int32_t, tsl::ordered_map<std::string, BRPlayerInfo>>& Teams() const {
        return playerTeamsInGameInfo_;
    }
    int32_t ZoneScenarioIndex() const { return zoneScenarioIndex_; }

    void HandlePlayerKilled(const std::string& playerId);
    void HandlePlayerRespawned(const std::string& playerId);

private:
    void HandleRespawnRequest(const Realtime::RealtimeArgs& args);
    void HandleZoneScenarioRequest(const Realtime::RealtimeArgs& args);

    tsl::ordered_map<int32_t, tsl::ordered_map<std::string, BRPlayerInfo>> playerTeamsInGameInfo_;
    int32_t teamsAlive_ = 0;
    int32_t playersAlive_ = 0;
    tsl::ordered_map<int32_t, bool> teamsAliveStatus_;
    int32_t zoneScenarioCount_ = 0;
    int32_t zoneScenarioIndex_ = 0;
};

}  // namespace PluginGameMode

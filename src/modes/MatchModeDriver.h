#pragma once
#include "match/scene/IMatchModeDriver.h"

namespace Quillory::Modes {

// The match controller hands control to the live game mode and the spawn system.
class MatchModeDriver : public Match::IMatchModeDriver {
  public:
    void RequestSpawn(bool reconnect) override;
    bool SpawnPointsReceived() override;
    void LocalPlayerSpawned() override;
    void PlayerReconnected(const std::string& playerId) override;
    void RestoreScores(const Realtime::RealtimeArgs& args) override;
    void SpawnReconnected(const std::string& playerId, int32_t team) override;
};

}  // namespace Quillory::Modes

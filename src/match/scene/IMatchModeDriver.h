#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Service.h"

namespace Realtime {
class RealtimeArgs;
}

namespace Quillory::Match {

// The game mode and the spawn system, as the match controller hands control to them.
class IMatchModeDriver : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Modes::ModesModule";

    virtual void RequestSpawn(bool /*reconnect*/) {}
    virtual bool SpawnPointsReceived() { return false; }
    // The game mode's local-player-ready.
    virtual void LocalPlayerSpawned() {}
    virtual void PlayerReconnected(const std::string& /*playerId*/) {}
    // The whole reconnect info: player id, scores document, position, killed.
    virtual void RestoreScores(const Realtime::RealtimeArgs& /*args*/) {}
    // The spawn system's spawn for the reconnected local player.
    virtual void SpawnReconnected(const std::string& /*playerId*/, int32_t /*team*/) {}
};

}  // namespace Quillory::Match

#pragma once
#include "match/scene/IMatchSession.h"

namespace Quillory::Match {

// The match's room session: the scene loader's mode selection, the connection manager's local
// player, reconnect and leave, and the target registry's players.
class MatchSessionService : public IMatchSession {
  public:
    GameMode CurrentMode() override;
    // What the room learns of the local player, as the connection manager tells it.
    std::optional<LocalPlayerInfo> LocalPlayer() override;
    bool IsReconnect() override;
    void DisconnectAndLoadLobby() override;
    void DisconnectAndFail() override;
    std::optional<size_t> RegisteredPlayerCount() override;
    std::optional<int32_t> OwnerOfPlayer(const std::string& playerId) override;
};

}  // namespace Quillory::Match

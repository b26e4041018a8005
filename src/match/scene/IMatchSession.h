#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "match/room/LocalPlayerInfo.h"
#include "matchbase/GameMode.h"
#include "platform/engine/Service.h"

namespace Quillory::Match {

// The match's room session as the match controller sees it: the chosen mode, this client's
// player, the connection manager's reconnect and leave, and the target registry's players.
class IMatchSession : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchModule";

    virtual GameMode CurrentMode() { return GameMode::None; }
    // None without a local player's record.
    virtual std::optional<LocalPlayerInfo> LocalPlayer() { return std::nullopt; }
    // The connection manager's mode is Reconnect.
    virtual bool IsReconnect() { return false; }
    virtual void DisconnectAndLoadLobby() {}
    // The connection manager's lost-connection handling, for a player gone after a resume.
    virtual void DisconnectAndFail() {}
    // How many players the target registry holds; none: a reconnect waits.
    virtual std::optional<size_t> RegisteredPlayerCount() { return std::nullopt; }
    // The owner actor of a registered player's view; none when no registered player has the id.
    virtual std::optional<int32_t> OwnerOfPlayer(const std::string& /*playerId*/) { return std::nullopt; }
};

}  // namespace Quillory::Match

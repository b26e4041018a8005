#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace Quillory::Match {

// Connects to the match room that matchmaking assigned and remembers the last room, mode and team
// (cached, and kept in the local preference store) so a broken gem-grab match can be rejoined.
class PhotonConnectionManager : public Engine::Behaviour {
public:
    enum class ConnectionMode : int32_t { None = 0, NewGame = 1, Reconnect = 2 };

    static constexpr const char* LastGameRoomKey = "LastGameRoom";
    static constexpr const char* LastGameModeInfoKey = "LastGameModeInfo";
    static constexpr const char* LastPlayerTeamKey = "LastPlayerTeam";
    static constexpr const char* DevLastGameRoomKey = "DevLastGameRoom";
    static constexpr const char* DevLastGameModeInfoKey = "DevLastGameModeInfo";

    // What the connection manager needs of later subsystems, registered by them.
    struct Links {
        std::function<void()> loadLobby;          // forced lobby load
        std::function<void()> setLobbyConnectionLost;
        std::function<bool()> matchStarted;       // a match controller exists and its match started
        std::function<int32_t()> currentGameMode;
    };

    struct Statics {
        std::optional<std::string> lastRoom;
        std::optional<std::optional<std::string>> lastModeInfo;
        int32_t lastTeam = -1;  // -1: not yet read
        int32_t rn = 0;
        int32_t pc = 0;
        std::vector<std::string> matchmakingPlayers;
        Engine::Event<> connectionLost;
        Links links;
    };
    static Statics& S();

    // Remembered values.
    static std::string LastGameRoom();
    static void SetLastGameRoom(const std::string& room);
    static std::optional<std::string> LastGameModeInfo();
    static void SetLastGameModeInfo(const std::optional<std::string>& json);
    static int32_t LastPlayerTeam();
    static void SetLastPlayerTeam(int32_t team);

    static void SetMatchmakingInfo(int32_t rn, const std::vector<std::string>& players, int32_t pc);
};

}  // namespace Quillory::Match

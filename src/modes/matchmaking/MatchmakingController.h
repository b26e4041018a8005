#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/FeatureLogger.h"
#include "modes/GameModeSlotInfo.h"
#include "net/WebSocketCallback.h"
#include "net/config/ConfigId.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Routine.h"

namespace Quillory {

// The game server's matchmaking over the socket: "mm_add" queues the player for the chosen mode and
// is answered, once a match is formed, with the realtime room, the team and the player count; queue
// status arrives as "mm_params" and "mm_status" pushes. At most one search at a time; all state is
// per world.
class MatchmakingController {
public:
    enum class MatchmakingError : int32_t { None = 0, ServerError = 1, Timeout = 2 };

    static constexpr const char* kFeature = "Matchmaking";
    static constexpr const char* kRoomIdError = "se_roomid";
    static constexpr const char* kStateError = "se_mmstate";
    static constexpr const char* kTimeoutError = "ce_timeout";
    static constexpr int32_t kDefaultTimeoutSeconds = 30;
    static constexpr int32_t kStartFindingEvents = 7;
    static constexpr std::array<ConfigId, 2> HashedConfigs{ConfigId::CharactersBalance, ConfigId::AbilitiesParameters};

    // (room id, team, rn, players)
    using MatchEvent = Engine::Event<const std::string&, int32_t, int32_t, const Engine::Json&>;
    using ErrorEvent = Engine::Event<MatchmakingError, const std::string&>;

    // What the search reads and calls outside the socket; each has a default on the real service.
    struct Links {
        std::function<int32_t()> characterRank;       // count of item 2003 for the selected cat, >= 1
        std::function<std::string()> characterText;   // "<cat item id>:<role>"
        std::function<int32_t(const char* statistic)> statistic;  // "v", "b", "bt"
        std::function<int32_t()> timeoutConfig;       // "mmTimeout" of the bad-connection table
        std::function<std::string(ConfigId)> configHash;
        std::function<float()> gameClock;             // scaled seconds since the start
        // The analytics funnel step (event 10) and the search duration (event 33).
        std::function<void(int32_t, const std::string&, const std::string&)> sendEvent10;
        std::function<void(int32_t seconds)> sendEvent33;
        std::function<void(int32_t rn, const std::vector<std::string>& players, int32_t pc)> setMatchmakingInfo;
        std::function<bool()> matchControllerExists;
        std::function<void(const std::string& room, int32_t team)> joinNewGame;
    };

    struct Statics {
        MatchEvent OnMatchmakingEvent;
        ErrorEvent OnMatchmakingError;
        std::unique_ptr<Core::FeatureLogger> logger;
        int32_t RequestId = -1;
        bool IsSquadSearch = false;
        Engine::RoutineHandle timeout;
        bool IsSearching = false;
        int32_t startTime = 0;
        int32_t stopTime = 0;
        std::string roomId;
        int32_t team = 0;
        int32_t rn = 0;
        int32_t pc = 0;
        Engine::Json players;  // null: none
        int32_t PlayerCount = -1;
        int32_t WaitTime = -1;
        std::string versionToken;
        WebSocketCallback onMatchParams;
        WebSocketCallback onStatus;
        WebSocketCallback onStatusError;
        uint64_t quietToken = 0;
        bool initialised = false;
        Links links;
    };

    static Statics& S();
    static Links& GetLinks() { return S().links; }

    // Once, from the boot routine: restarts a running search after a quiet re-authorisation.
    static void Init();
    static void StartSearch();
    static void Stop();
    static void JoinFoundRoom();

    static bool IsSearching() { return S().IsSearching; }
    static bool IsSquadSearch() { return S().IsSquadSearch; }
    static int32_t RequestId() { return S().RequestId; }
    static int32_t PlayerCount() { return S().PlayerCount; }
    static int32_t WaitTime() { return S().WaitTime; }
    static int32_t SearchDuration() { return S().stopTime - S().startTime; }
    static int32_t TimeoutSeconds();
    static const std::string& VersionToken();
    static bool TimeoutRunning();

    // The "mm_add" payload for the current selection, keys in the protocol's order.
    static Engine::Json BuildRequest(const Modes::GameModeSlotInfo& selection);
    // Victories over ranked matches, rounded to 2 decimals (ties to even); the victories alone
    // without ranked matches.
    static double WinRate(int32_t victories, int32_t rankedMatches);

    static MatchEvent& OnMatchmakingEvent() { return S().OnMatchmakingEvent; }
    static ErrorEvent& OnMatchmakingError() { return S().OnMatchmakingError; }
    static const char* ErrorName(MatchmakingError kind);

    // The found match of the last answer with a matching request id.
    static const std::string& FoundRoomId() { return S().roomId; }
    static int32_t FoundTeam() { return S().team; }
    static int32_t FoundRn() { return S().rn; }
    static int32_t FoundPc() { return S().pc; }
    static const Engine::Json& FoundPlayers() { return S().players; }

private:
    static void EndSearch();
    static void OnMatchParams(const Engine::Json* data);
    static void OnStatus(const Engine::Json* data);
    static void OnStatusError(const Engine::Json* data);
    static void OnQuietReauthorized();
    static Engine::Routine TimeoutRoutine();
    static int32_t RoundedClock();
    static Core::FeatureLogger& Logger();
    static void EnsureCallbacks();
};

}  // namespace Quillory

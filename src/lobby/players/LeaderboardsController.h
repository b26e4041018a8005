#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/logging/FeatureLogger.h"
#include "lobby/players/ClansLeaderboardClan.h"
#include "lobby/players/LeaderboardCache.h"
#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace Quillory::Lobby {

// Reports the local player's trophies to the game server whenever they change (collapsed per
// frame, and in full on every authorisation), requests trophies and clans boards, applies the
// incremental trophies answers to the device's copies and announces finished boards. Per world.
class LeaderboardsController {
public:
    using TrophiesHandler = std::function<void(const std::string& region, int32_t catId, const LeaderboardData& board)>;
    using ClansHandler = std::function<void(const std::string& region, const std::vector<ClansLeaderboardClan>& clans)>;

    // What it reads of the clans subsystem; unset: no clan.
    struct Links {
        std::function<std::string()> localClanId;
    };
    struct Statics {
        Core::FeatureLogger log{"Leaderboards", true};
        bool initialized = false;
        int64_t lastChangeFrame = -1;
        std::map<int32_t, int64_t> pendingScores;
        Engine::RoutineHandle reporter;
        LeaderboardCache cache;
        Engine::Event<const std::string&, int32_t, const LeaderboardData&> trophiesReceived;
        Engine::Event<const std::string&, const std::vector<ClansLeaderboardClan>&> clansReceived;
        std::vector<std::pair<std::string, WebSocketCallback>> handlers;
        Links links;
    };

    static void Init();
    static bool IsInitialized();
    static Links& GetLinks();
    static std::string Region();

    static void SyncTrophies();
    static void SendScores(const std::map<int32_t, int64_t>& scores);
    static void RequestTrophiesLeaderboard(const std::string& region, int32_t catId);
    static void RequestClansLeaderboard(const std::string& region);

    static Engine::Connection AddTrophiesLeaderboardReceived(TrophiesHandler h);
    static void RemoveTrophiesLeaderboardReceived(Engine::Event<>::Token token);
    static Engine::Connection AddClansLeaderboardReceived(ClansHandler h);
    static void RemoveClansLeaderboardReceived(Engine::Event<>::Token token);

    static void OnTrophiesLeaderboard(const Engine::Json* message);
    static void OnClansLeaderboard(const Engine::Json* message);
    static void OnItemChanged(int32_t itemId, int32_t owner, int64_t count);

    static const std::map<int32_t, int64_t>& PendingScores();
    static bool ReporterRunning();
    static LeaderboardCache& Cache();

private:
    static Statics& S();
    static Engine::Routine Reporter();
};

}  // namespace Quillory::Lobby

/*
 * Keeps the battle-royale tally of teams and players in an offline match and answers what clients
 * ask of the room plugin. Players are entered under their team when their ready state is set; kill
 * and respawn calls then flip their flags and move the alive counters, which must change together
 * with the maps. The kill that takes a team's last member gives that team its place, and once
 * fewer than two teams remain the round ends with the winner and the scores. A player whose team
 * links.teamOf cannot give stays out of the tally.
 */
#include "modes/plugin/BattleRoyalePluginGameModeController.h"

#include "core/tools/RandomSource.h"
#include "match/room/PluginDataCodes.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"

namespace PluginGameMode {

using Quillory::Match::PluginDataCodes;
using Quillory::Match::RealtimeRpcCode;
using Realtime::RealtimeArgs;
using Realtime::RealtimeList;

void BattleRoyalePluginGameModeController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BattleRoyalePluginGameModeController>("BattleRoyalePluginGameModeController");
}

// The base class sees the call first, then respawns and kills update the tally. Argument 0 must be
// the player's id as a string; a RealtimeValueError raised on the way is logged and goes no
// further than this call.
void BattleRoyalePluginGameModeController::HandleRemoteCall(uint8_t code, const RealtimeArgs& args) {
    BasePluginGameModeController::HandleRemoteCall(code, args);
    const auto c = static_cast<RealtimeRpcCode>(code);
    if (c != RealtimeRpcCode::RespawnRPC && c != RealtimeRpcCode::KillPlayerRPC) return;
    try {
        const std::string& id = args.String(0);
        if (c == RealtimeRpcCode::RespawnRPC) {
            HandlePlayerRespawned(id);
        } else {
            HandlePlayerKilled(id);
        }
    } catch (const Realtime::RealtimeValueError& e) {
        Engine::Debug::LogWarning("[BattleRoyalePluginGameModeController] call " + std::to_string(code) +
                                      " with arguments of another shape dropped: " + e.what(),
                                  this);
    }
}

void BattleRoyalePluginGameModeController::HandlePluginDataRPCFromClient(const RealtimeArgs& args) {
    // Argument 0 selects the request, so the handlers read their own values from argument 1 on.
    switch (AnyInt(args, 0)) {
        case PluginDataCodes::PlayerAskForRespawn: HandleRespawnRequest(args); break;
        case PluginDataCodes::BRData: HandleZoneScenarioRequest(args); break;
        default: break;  // the first spawn point among them: a demo build asks the room owner
    }
}

void BattleRoyalePluginGameModeController::SetPlayerReadyState(const std::string& playerId, bool ready) {
    BasePluginGameModeController::SetPlayerReadyState(playerId, ready);
    // An unset teamOf counts as "no team", since calling an empty std::function would throw.
    const std::optional<int32_t> team = links.teamOf ? links.teamOf(playerId) : std::nullopt;
    if (team) {
        if (!playerTeamsInGameInfo_.contains(*team)) {
            // The lookup alone inserts an empty member map, so a team is counted once, with its
            // first member. Players a and b of team 1 and c of team 2 give teamsAlive_ 2 and
            // playersAlive_ 3.
            playerTeamsInGameInfo_[*team];
            ++teamsAlive_;
            teamsAliveStatus_[*team] = true;
        }
        auto& members = playerTeamsInGameInfo_[*team];
        // A repeated ready call for a known member changes neither its flags nor the counter.
        if (!members.contains(playerId)) {
            members[playerId] = BRPlayerInfo{playerId, false, false};
            ++playersAlive_;
        }
    }
    BasePluginGameModeController::SetPlayerReadyState(playerId, ready);
}

bool BattleRoyalePluginGameModeController::ChangeGameState(CurrentGameState state, int32_t delayMs,
                                                            const RealtimeList& extra) {
    return BasePluginGameModeController::ChangeGameState(state, delayMs, extra);
}

// Grants a revive only while the round is in progress and another member of the same team is not
// killed. The answer goes out in both cases, with the verdict as its last value.
void BattleRoyalePluginGameModeController::HandleRespawnRequest(const RealtimeArgs& args) {
    const std::string& id = args.String(1);
    bool granted = false;
    const std::optional<int32_t> team = links.teamOf ? links.teamOf(id) : std::nullopt;
    if (GetCurrentGameState() == CurrentGameState::RoundInProgress && team) {
        auto it = playerTeamsInGameInfo_.find(*team);
        if (it != playerTeamsInGameInfo_.end()) {
            auto& members = it.value();
            bool otherAlive = false;
            for (const auto& [other, info] : members) otherAlive = otherAlive || (other != id && !info.isKilled);
            auto self = members.find(id);
            if (otherAlive && self != members.end()) {
                // Holds the team in if its other members fall before the revive happens. Entries
                // of a tsl::ordered_map are changed through value(), as the iterator's second is
                // const.
                self.value().respawnInFinalProgress = true;
                granted = true;
            }
        }
    }
    SendDataFromPlugin({PluginDataCodes::PlayerAskForRespawn, id, granted});
}

void BattleRoyalePluginGameModeController::HandlePlayerRespawned(const std::string& playerId) {
    const std::optional<int32_t> team = links.teamOf ? links.teamOf(playerId) : std::nullopt;
    if (!team) return;
    auto it = playerTeamsInGameInfo_.find(*team);
    if (it == playerTeamsInGameInfo_.end()) return;
    auto self = it.value().find(playerId);
    // A respawn of someone not marked killed must not raise playersAlive_.
    if (self == it.value().end() || !self->second.isKilled) return;
    self.value().isKilled = false;
    self.value().respawnInFinalProgress = false;
    ++playersAlive_;
}

// Marks the player killed, checks whether the whole team is out, and if so gives out its place and
// perhaps ends the round. The order matters: places are read from teamsAlive_ before it is
// lowered.
void BattleRoyalePluginGameModeController::HandlePlayerKilled(const std::string& playerId) {
    const std::optional<int32_t> team = links.teamOf ? links.teamOf(playerId) : std::nullopt;
    if (!team) return;
    auto it = playerTeamsInGameInfo_.find(*team);
    if (it == playerTeamsInGameInfo_.end()) return;
    auto& members = it.value();
    if (auto self = members.find(playerId); self != members.end()) {
        // A second kill call for the same death would otherwise lower playersAlive_ twice.
        if (self->second.isKilled) return;
        self.value().isKilled = true;
        --playersAlive_;
    }
    // A team counts out once: a kill after it fell (of a member revived since, or of an id of the
    // team that never joined) gives no second place and ends no round.
    if (auto s = teamsAliveStatus_.find(*team); s == teamsAliveStatus_.end() || !s->second) {
        Engine::Debug::LogWarning("[BattleRoyalePluginGameModeController] kill of \"" + playerId + "\" in team " +
                                      std::to_string(*team) + ", which is out already: counted once",
                                  this);
        return;
    }
    // With A killed but granted a revive and B killed now, the team stays in. Once A has
    // respawned, which clears the grant, A's next death puts the team out.
    for (const auto& [id, info] : members) {
        if (!info.isKilled || info.respawnInFinalProgress) return;  // the team is still in
    }
    // The team is out: its place is the number of teams in before it leaves.
    for (const auto& [id, info] : members) {
        SetPlayerScore(id, ScoreType::CommonScore, teamsAlive_);
        SetPlayerScore(id, ScoreType::Place, teamsAlive_);
    }
    --teamsAlive_;
    if (auto s = teamsAliveStatus_.find(*team); s != teamsAliveStatus_.end()) s.value() = false;
    // With three teams the first one out gets place 3 and the second place 2; that leaves one
    // team, which gets place 1 below.
    if (teamsAlive_ < 2) {
        // Stays 0 when no team is left, as when the only team in the match falls.
        int32_t winner = 0;
        for (const auto& [t, alive] : teamsAliveStatus_) {
            if (!alive) continue;
            winner = t;
            if (auto w = playerTeamsInGameInfo_.find(t); w != playerTeamsInGameInfo_.end()) {
                for (const auto& [id, info] : w->second) {
                    SetPlayerScore(id, ScoreType::CommonScore, 1);
                    SetPlayerScore(id, ScoreType::Place, 1);
                }
            }
            break;
        }
        // The winner's scores must be set before this, because ScoresJson() takes them as they
        // stand now.
        ChangeGameState(CurrentGameState::EndRound, 0, {winner, ScoresJson()});
        return;
    }
    // The round goes on, so the killed player is told the place at once. No message goes out for
    // an id without a Place score.
    auto scores = PlayersScores().find(playerId);
    if (scores == PlayersScores().end()) return;
    auto place = scores->second.find(ScoreType::Place);
    if (place == scores->second.end()) return;
    SendDataFromPlugin({PluginDataCodes::PlayersScore, playerId, place->second});
}

void BattleRoyalePluginGameModeController::HandleZoneScenarioRequest(const RealtimeArgs& args) {
    const int32_t count = AnyInt(args, 1);
    // Stored before the check, so a refused count is still kept while zoneScenarioIndex_ holds the
    // previous draw.
    zoneScenarioCount_ = count;
    if (count <= 0) {
        // No scenario to draw from: no answer.
        Engine::Debug::LogError("[BattleRoyalePluginGameModeController] BRData with a scenario count of " +
                                    std::to_string(count) + ": no zone scenario to draw",
                                this);
        return;
    }
    // The world's random source: a seeded run draws the same scenario again.
    zoneScenarioIndex_ = Core::RandomSource::Shared().Next(count);
    SendDataFromPlugin({PluginDataCodes::BRData, zoneScenarioIndex_});
}

}  // namespace PluginGameMode

#pragma once
#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>

#include "match/stats/PlayerStatistics.h"
#include "modes/BaseGameModeController.h"
#include "platform/engine/Service.h"

namespace Quillory::Modes {

// What follows the battle-royale match's end: the result screens and the players' public records.
class IMatchEndService : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::EconomyRewardsModule";

    virtual void EndOfMatch(Match::MatchResult /*result*/, int32_t /*winningTeam*/,
                            int32_t /*smallestTeamSize*/,
                            const BaseGameModeController::ScoreTable& /*scores*/) {}
    // Forgets the public record of a player who left the match.
    virtual void DropPublicInfo(const std::string& /*playerId*/) {}
};

}  // namespace Quillory::Modes

#pragma once
#include "modes/IMatchEndService.h"

namespace Quillory {

// The battle-royale match end plays the display's end of match, whose reward window is the result
// screen; a mode without its display still ends on the result screen. A player who leaves drops
// out of the players' public records.
class MatchEndService : public Modes::IMatchEndService {
  public:
    using StartResult = void (*)(Match::MatchResult, int32_t, int32_t,
                                 const Modes::BaseGameModeController::ScoreTable&);
    explicit MatchEndService(StartResult startResult) : startResult_(startResult) {}

    void EndOfMatch(Match::MatchResult result, int32_t winningTeam, int32_t smallestTeamSize,
                    const Modes::BaseGameModeController::ScoreTable& scores) override;
    void DropPublicInfo(const std::string& playerId) override;

  private:
    StartResult startResult_;
};

}  // namespace Quillory

#pragma once
#include <cstdint>
#include <string>

#include "match/stats/PlayerStatistics.h"
#include "modes/ScoreType.h"

namespace Quillory::Modes {

// What the gems-grab mode drives of its heads-up display, which lives in a later layer.
class IGemsGrabUI {
public:
    virtual ~IGemsGrabUI() = default;
    // A countdown already running goes on unchanged.
    virtual void StartEndRoundCountdown(float seconds) = 0;
    virtual void StopEndRoundCountdown() = 0;
    virtual void StartPreStartTimer(float seconds) = 0;
    // The end text, then the results screen.
    virtual void StartEndGame(Match::MatchResult result) = 0;
    virtual void ShowRoundStart() = 0;
    virtual void OnScoreChanged(const std::string& playerId, ScoreType type, int32_t amount) = 0;
};

}  // namespace Quillory::Modes

#pragma once
#include <string>
#include <vector>

#include "progression/tasks/GameTaskActionAbstract.h"
#include "match/stats/PlayerStatistics.h"

namespace Quillory {

// A finished match that meets every clause of the settings, tested in order; the
// different-values rule last, because it writes the progress.
class GameTaskActionEndMatch : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }

private:
    void OnMatchEnd(Match::MatchResult result, int32_t place, const std::string& format, bool party, bool best);
    std::vector<int32_t> collected_;
    bool abilityUsed_ = false;
};

}  // namespace Quillory

#pragma once
#include "progression/tasks/IBattlePassSeason.h"

namespace Quillory {

// The battle-pass season as the tasks read it, answered by the manager.
class BattlePassSeasonService : public IBattlePassSeason {
public:
    bool HasSeason() override;
    bool IsSeasonStarted() override;
    int64_t StartTime() override;
    int32_t SeasonNumber() override;
    std::string SeasonName() override;
    Engine::Event<>& SeasonStarted() override;
    Engine::Event<>& SeasonEnded() override;
    Engine::Event<>& SeasonChanged() override;
};

}  // namespace Quillory

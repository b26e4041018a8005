#pragma once
#include "matchbase/IBattleRoyaleZoneService.h"

namespace Quillory::Match {

// The scene's battle-royale zone and area strikes, whichever are loaded.
class BattleRoyaleZoneService : public IBattleRoyaleZoneService {
  public:
    int32_t ZoneScenarioCount() override;
    void SelectZoneScenario(int32_t index) override;
    void StartZone() override;
    void StopZone() override;
    void CheckOutsideZone(const std::string& playerId, glm::vec3 position) override;
    void StartStrikes() override;
    void StopStrikes() override;
};

}  // namespace Quillory::Match

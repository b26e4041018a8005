#pragma once
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Service.h"

namespace Quillory::Match {

// The battle-royale zone of the match and its area strikes, as the mode drives them.
class IBattleRoyaleZoneService : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchWorldModule";

    virtual int32_t ZoneScenarioCount() { return 0; }
    virtual void SelectZoneScenario(int32_t /*index*/) {}
    virtual void StartZone() {}
    virtual void StopZone() {}
    // Marks the player outside the zone when the position lies outside it.
    virtual void CheckOutsideZone(const std::string& /*playerId*/, glm::vec3 /*position*/) {}
    virtual void StartStrikes() {}
    virtual void StopStrikes() {}
};

}  // namespace Quillory::Match

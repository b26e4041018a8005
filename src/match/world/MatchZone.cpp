#include "match/world/MatchZone.h"

#include "matchbase/BattleRoyaleZone.h"

namespace Quillory::Match {

// Where the zone stands now; the past-first-stage answer stays neutral (the bots treat the zone as
// at its first stage, so mob spawn points left decide between the two escape distances).
glm::vec3 MatchZone::ZoneCentre() {
    const auto* zone = BattleRoyaleZone::Instance();
    return zone ? zone->CurrentCenter() : glm::vec3(0.0f);
}

// Any point outside the zone's radius counts.
bool MatchZone::IsFarOutside(glm::vec3 point) {
    const auto* zone = BattleRoyaleZone::Instance();
    return zone && zone->IsOutside(point);
}

}  // namespace Quillory::Match

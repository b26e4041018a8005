#include "match/world/MatchZone.h"

#include "matchbase/BattleRoyaleZone.h"

namespace Quillory::Match {

// Where the current stage is heading: the bots walk towards where the zone will be.
glm::vec3 MatchZone::ZoneCentre() {
    const auto* zone = BattleRoyaleZone::Instance();
    return zone ? zone->CurrentStageCenter() : glm::vec3(0.0f);
}

bool MatchZone::ZonePastFirstStage() {
    const auto* zone = BattleRoyaleZone::Instance();
    return zone && zone->IsPastFirstStage();
}

// Outside by more than the zone's fixed margin, so a point just past the edge still counts.
bool MatchZone::IsFarOutside(glm::vec3 point) {
    const auto* zone = BattleRoyaleZone::Instance();
    return zone && zone->IsFarOutside(point);
}

}  // namespace Quillory::Match

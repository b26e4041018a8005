/*
 * Forwards match-level requests to the BattleRoyaleZone and BattleRoyaleAreaDamageController of
 * the scene. Each call looks its target up again through Instance() and holds no pointer between
 * calls, so a scene may lack either one: commands then do nothing and the scenario count reads 0.
 */
#include "match/world/BattleRoyaleZoneService.h"

#include "match/world/BattleRoyaleAreaDamageController.h"
#include "matchbase/BattleRoyaleZone.h"

namespace Quillory::Match {

int32_t BattleRoyaleZoneService::ZoneScenarioCount() {
    const auto* zone = BattleRoyaleZone::Instance();
    return zone ? zone->ScenarioCount() : 0;
}

void BattleRoyaleZoneService::SelectZoneScenario(int32_t index) {
    if (auto* zone = BattleRoyaleZone::Instance()) zone->SelectScenario(index);
}

void BattleRoyaleZoneService::StartZone() {
    if (auto* zone = BattleRoyaleZone::Instance()) zone->StartZone();
}

void BattleRoyaleZoneService::StopZone() {
    if (auto* zone = BattleRoyaleZone::Instance()) zone->Stop();
}

void BattleRoyaleZoneService::CheckOutsideZone(const std::string& playerId, glm::vec3 position) {
    auto* zone = BattleRoyaleZone::Instance();
    // This only ever marks a player as outside; a position inside the zone changes nothing here,
    // so the flag is not cleared by this call.
    if (zone && zone->IsOutside(position)) zone->SetPlayerOutside(true, playerId);
}

void BattleRoyaleZoneService::StartStrikes() {
    if (auto* strikes = BattleRoyaleAreaDamageController::Instance()) strikes->StartStrikes();
}

void BattleRoyaleZoneService::StopStrikes() {
    if (auto* strikes = BattleRoyaleAreaDamageController::Instance()) strikes->StopStrikes();
}

}  // namespace Quillory::Match

/*
 * Passes calls between the match code and the live SpecificSpawnSelector, which holds the choice;
 * the service keeps no state of its own. Each call looks the instance up again, so the selector
 * may come and go between calls.
 */
#include "modes/hud/SpawnZoneChoiceService.h"

#include "match/world/SpawnSystemController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/hud/SpawnSideSelector.h"
#include "platform/engine/GameObject.h"

namespace Quillory::Hud {

bool SpawnZoneChoiceService::SpecificSpawnOption() {
    const auto s = Modes::GlobalGameModeInfo::Selection();
    return s && s->BrSpecificSpawn;
}

// Empty unless the selector and spawn system both exist, the index is 0 or more, and the spawn
// system knows a point for that index.
std::optional<Match::SpawnPose> SpawnZoneChoiceService::ChosenSpawnPoint() {
    const auto* s = SpecificSpawnSelector::Instance();
    auto* spawn = Match::SpawnSystemController::Instance();
    if (!s || !spawn || s->chosenSpawnPointIndex < 0) return std::nullopt;
    const auto point = spawn->GetSpawnPointByIndex(s->chosenSpawnPointIndex);
    if (!point) return std::nullopt;
    return Match::SpawnPose{point->Position(), point->rotation};
}

bool SpawnZoneChoiceService::SpawnSelectionExists() {
    return SpecificSpawnSelector::Instance() != nullptr;
}

// Does nothing while no selector exists; the decision is not kept for a later one.
void SpawnZoneChoiceService::SetMainChooser(bool mainChooser) {
    if (auto* s = SpecificSpawnSelector::Instance()) s->SetMainChooser(mainChooser);
}

void SpawnZoneChoiceService::SetRespawnZone(int32_t zone, const std::string& first, const std::string& second,
                                            bool byChooser) {
    if (auto* s = SpecificSpawnSelector::Instance()) s->ApplyZoneChoice(zone, first, second, byChooser);
}

}  // namespace Quillory::Hud

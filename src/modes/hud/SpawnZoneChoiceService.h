#pragma once
#include "match/scene/ISpawnZoneChoice.h"

namespace Quillory::Hud {

// The spawn-zone choice of the battle-royale interface: the selection screen takes the match
// controller's side decision and zone messages and gives back the chosen spawn point.
class SpawnZoneChoiceService : public Match::ISpawnZoneChoice {
  public:
    // The current mode selection's BrSpecificSpawn.
    bool SpecificSpawnOption() override;
    std::optional<Match::SpawnPose> ChosenSpawnPoint() override;
    bool SpawnSelectionExists() override;
    void SetMainChooser(bool mainChooser) override;
    void SetRespawnZone(int32_t zone, const std::string& first, const std::string& second, bool byChooser) override;
};

}  // namespace Quillory::Hud

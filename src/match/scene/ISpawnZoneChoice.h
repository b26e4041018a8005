#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "match/scene/SpawnPose.h"
#include "platform/engine/Service.h"

namespace Quillory::Match {

// The spawn-zone choice of the battle-royale interface: the mode slot's option, the selection
// screen, who chooses the side, the zone buttons and the chosen point.
class ISpawnZoneChoice : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Hud::ModesHudModule";

    // The mode slot's specific battle-royale spawn option.
    virtual bool SpecificSpawnOption() { return false; }
    // The spawn selection's chosen point.
    virtual std::optional<SpawnPose> ChosenSpawnPoint() { return std::nullopt; }
    // The spawn selection exists once the match world has it.
    virtual bool SpawnSelectionExists() { return false; }
    virtual void SetMainChooser(bool /*mainChooser*/) {}
    // A zone for a team; `byChooser` when a team's chooser claimed it (else the match rules placed it).
    virtual void SetRespawnZone(int32_t /*zone*/, const std::string& /*first*/, const std::string& /*second*/,
                                bool /*byChooser*/) {}
};

}  // namespace Quillory::Match

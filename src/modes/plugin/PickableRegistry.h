#pragma once
#include <cstdint>
#include <string>

#include <glm/glm.hpp>
#include <tsl/ordered_map.h>

#include "matchbase/PickableType.h"

namespace PluginGameMode {

using Quillory::Match::PickableType;

class BasePluginGameModeController;

// Where a pickable of the room came from.
enum class PickableSpawnSource : int32_t { Player = 0, Generator = 1 };

// One pickable of the room.
struct PickableSpawnInfo {
    int32_t pickableID = 0;
    PickableType pickableType = PickableType::Gem;
    glm::vec3 position{0};
    PickableSpawnSource spawnSource = PickableSpawnSource::Player;
    int32_t sourceGeneratorID = 0;
};

// One report of a scene generator.
struct PickableGeneratorInfo {
    int32_t generatorViewID = 0;
    PickableType pickableType = PickableType::Gem;
    glm::vec3 startPos{0};
    int32_t delayOnSpawnPickable = 15100;
};

// What the room plugin does for pickables, on the device in an offline match: hands out ids,
// confirms collections (the first collector wins) and lets the health-pack and damage-pack
// generators produce and regenerate their items. Its owning controller comes with each call, so the
// registry keeps no reference to it.
class PickableRegistry {
public:
    using Owner = BasePluginGameModeController;
    static constexpr int32_t kDefaultGeneratorDelayMs = 15100;

    void ThrowFromPlayer(Owner& owner, PickableType type, glm::vec3 start, glm::vec3 landing);
    void CollectPickable(Owner& owner, int32_t id, const std::string& collector);
    void StartGenerators(Owner& owner);
    void Register(int32_t id, PickableType type, glm::vec3 position, PickableSpawnSource source, int32_t generatorId);

    int32_t LastPickableId() const { return lastPickableId_; }
    const tsl::ordered_map<int32_t, PickableSpawnInfo>& Pickables() const { return pickables_; }

private:
    static bool Regenerates(PickableType type) {
        return type == PickableType::HealthPack || type == PickableType::DamagePack;
    }
    void GenerateFromGenerator(Owner& owner, const PickableGeneratorInfo& info, int64_t timeMs);
    void ScheduleRegeneration(Owner& owner, int32_t id);
    void Regenerate(Owner& owner, const PickableSpawnInfo& entry, int64_t timeMs);

    int32_t lastPickableId_ = 0;
    tsl::ordered_map<int32_t, PickableSpawnInfo> pickables_;
};

}  // namespace PluginGameMode

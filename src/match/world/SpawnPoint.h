#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "matchbase/GameMode.h"
#include "platform/engine/Json.h"

namespace Quillory::Match {

// The side of a list of points; team 1 is FirstTeam, team 2 SecondTeam, any other Common.
enum class SpawnPointsType : int32_t { Common = 0, FirstTeam = 1, SecondTeam = 2 };

constexpr SpawnPointsType SideOfTeam(int32_t team) {
    return team == 1 ? SpawnPointsType::FirstTeam : team == 2 ? SpawnPointsType::SecondTeam : SpawnPointsType::Common;
}

// An authored spawn point; Position() hands it out stretched by the world's depth scale, cached
// per scale.
struct SpawnPoint {
    glm::vec3 position{0};
    glm::vec3 _scaledPosition{0};
    float _scaledPositonScale = 0.0f;
    glm::quat rotation{1, 0, 0, 0};
    int32_t uniqueID = 0;

    glm::vec3 Position();
    void SetPosition(glm::vec3 p) { position = p; }
    void SetUniqueId(int32_t id) { uniqueID = id; }
};

using SpawnPointList = std::vector<std::shared_ptr<SpawnPoint>>;

struct SpecialSpawnPoints {
    SpawnPointsType spawnPointsType = SpawnPointsType::Common;
    std::shared_ptr<SpawnPointList> spawnPoints = std::make_shared<SpawnPointList>();
};

struct SpawnPointsByGameMode {
    GameMode gameMode = GameMode::None;
    std::vector<SpecialSpawnPoints> specialSpawnPoints;
};

void from_json(const Engine::Json& j, SpawnPoint& p);
void from_json(const Engine::Json& j, SpecialSpawnPoints& s);
void from_json(const Engine::Json& j, SpawnPointsByGameMode& m);

}  // namespace Quillory::Match

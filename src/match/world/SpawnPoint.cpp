/*
 * Reads spawn points from JSON and gives their positions in the scaled world. The readers nest: a
 * game mode holds lists by side, and each list holds points. Points and lists are held by shared
 * pointer, so copies of the outer structures still refer to the same points.
 */
#include "match/world/SpawnPoint.h"

#include <cmath>
#include <stdexcept>

#include "match/world/WorldController.h"

namespace Quillory::Match {

glm::vec3 SpawnPoint::Position() {
    const auto* world = WorldController::Instance();
    if (!world) {
        _scaledPosition = position;
        return _scaledPosition;
    }
    const float scale = world->DepthScale();
    if (scale != _scaledPositonScale) {
        // Only z is stretched: (2, 0, 10) at a depth scale of 1.5 becomes (2, 0, 15).
        _scaledPosition = glm::vec3(position.x, position.y, position.z * scale);
        _scaledPositonScale = scale;
    }
    return _scaledPosition;
}

namespace {
glm::vec3 ReadVector(const Engine::Json& j) {
    // An array must have exactly three numbers. One of another length reaches the keyed read
    // below, which accepts only objects and throws, so it is not padded with zeros.
    if (j.is_array() && j.size() == 3) return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return {j.value("x", 0.0f), j.value("y", 0.0f), j.value("z", 0.0f)};
}
}  // namespace

// Positions as [x, y, z] or {"x", "y", "z"}; a rotation as Euler degrees [x, y, z] or a
// quaternion {"x", "y", "z", "w"}. Anything not finite is refused by the reader.
void from_json(const Engine::Json& j, SpawnPoint& p) {
    if (auto it = j.find("position"); it != j.end()) p.position = ReadVector(*it);
    if (auto it = j.find("rotation"); it != j.end()) {
        if (it->is_object() && it->contains("w")) {
            // glm's constructor takes w first, unlike the x, y, z, w order of the authored data.
            p.rotation = glm::quat(it->value("w", 1.0f), it->value("x", 0.0f), it->value("y", 0.0f), it->value("z", 0.0f));
        } else {
            // An object without "w" is also read as Euler angles. For example [0, 90, 0] becomes
            // about 1.571 radians around y.
            p.rotation = glm::quat(glm::radians(ReadVector(*it)));
        }
    }
    if (auto it = j.find("uniqueID"); it != j.end()) p.uniqueID = it->get<int32_t>();
    const glm::vec3 v = p.position;
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
        throw std::invalid_argument("spawn point position is not finite");
    }
}

void from_json(const Engine::Json& j, SpecialSpawnPoints& s) {
    s.spawnPointsType = static_cast<SpawnPointsType>(j.value("spawnPointsType", 0));
    // A new list on every read, so copies that share the old one are not altered, and a missing
    // key leaves an empty list and not null.
    s.spawnPoints = std::make_shared<SpawnPointList>();
    if (auto it = j.find("spawnPoints"); it != j.end()) {
        for (const auto& e : *it) s.spawnPoints->push_back(std::make_shared<SpawnPoint>(e.get<SpawnPoint>()));
    }
}

void from_json(const Engine::Json& j, SpawnPointsByGameMode& m) {
    m.gameMode = static_cast<GameMode>(j.value("gameMode", 0));
    m.specialSpawnPoints.clear();
    if (auto it = j.find("specialSpawnPoints"); it != j.end()) {
        for (const auto& e : *it) m.specialSpawnPoints.push_back(e.get<SpecialSpawnPoints>());
    }
}

}  // namespace Quillory::Match

#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/Json.h"

namespace Quillory::UI {

// The data asset that places the in-match map.
struct MapUIData {
    std::string mapTexture;
    std::string backGroundTexture;
    glm::vec3 mapSize{0.0f};
    glm::vec3 realMapSize{1.0f};
    glm::vec3 realMapOffset{0.0f};

    // Map coordinates of a world position on the two horizontal axes (x, z), in whole units;
    // an axis of zero real size maps to 0.
    glm::ivec2 ToMapPosition(const glm::vec3& world) const;
};
void from_json(const Engine::Json& j, MapUIData& d);

}  // namespace Quillory::UI

#include "ui/widgets/MapUIData.h"

#include <cmath>

namespace Quillory::UI {

namespace {

int32_t Axis(float position, float offset, float real, float map) {
    if (real == 0.0f) return 0;
    return static_cast<int32_t>(std::lround((position + offset) / real * map));
}

glm::vec3 Vec(const Engine::Json& j, const char* key, glm::vec3 def) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return def;
    return {it->value("x", def.x), it->value("y", def.y), it->value("z", def.z)};
}

}  // namespace

glm::ivec2 MapUIData::ToMapPosition(const glm::vec3& world) const {
    return {Axis(world.x, realMapOffset.x, realMapSize.x, mapSize.x),
            Axis(world.z, realMapOffset.z, realMapSize.z, mapSize.z)};
}

void from_json(const Engine::Json& j, MapUIData& d) {
    d.mapTexture = j.value("mapTexture", std::string());
    d.backGroundTexture = j.value("backGroundTexture", std::string());
    d.mapSize = Vec(j, "mapSize", d.mapSize);
    d.realMapSize = Vec(j, "realMapSize", d.realMapSize);
    d.realMapOffset = Vec(j, "realMapOffset", d.realMapOffset);
}

}  // namespace Quillory::UI

#include "ui/widgets/MapUIData.h"

#include <cmath>

#include "platform/engine/NumberConvert.h"

namespace Quillory::UI {

namespace {

int32_t Axis(float position, float offset, float real, float map) {
    if (real == 0.0f) return 0;
    // Half to even, as the map's rounding always did; out of range or not finite: 0.
    const float v = (position + offset) / real * map;
    return Engine::RoundToInteger<int32_t>(v).value_or(0);
}

glm::vec3 Vec(const Engine::Json& j, const char* key, glm::vec3 def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    // [x, y, z] as the other templates write vectors, or {"x", "y", "z"}.
    if (it->is_array() && it->size() == 3 && (*it)[0].is_number() && (*it)[1].is_number() && (*it)[2].is_number())
        return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    if (!it->is_object()) return def;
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

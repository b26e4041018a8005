#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Json.h"

namespace Render {

// A linear colour, components in 0..1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color Lerp(const Color& a, const Color& b, float t) {
        t = glm::clamp(t, 0.0f, 1.0f);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    glm::vec4 ToVector() const { return {r, g, b, a}; }
    static Color FromVector(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
};

// [r, g, b] or [r, g, b, a], or {"r":..,"g":..,"b":..,"a":..}.
inline void from_json(const Engine::Json& j, Color& c) {
    if (j.is_array()) {
        c = Color(j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.size() > 3 ? j.at(3).get<float>() : 1.0f);
    } else {
        c = Color(j.value("r", 1.0f), j.value("g", 1.0f), j.value("b", 1.0f), j.value("a", 1.0f));
    }
}
inline void to_json(Engine::Json& j, const Color& c) { j = Engine::Json::array({c.r, c.g, c.b, c.a}); }

}  // namespace Render

#pragma once
#include <glm/glm.hpp>

namespace Render {

// An axis-aligned box by centre and half-size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    Bounds() = default;
    Bounds(glm::vec3 center_, glm::vec3 size) : center(center_), extents(size * 0.5f) {}
    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return Bounds((min + max) * 0.5f, max - min); }

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    void SetMinMax(glm::vec3 min, glm::vec3 max) { *this = FromMinMax(min, max); }

    bool Contains(glm::vec3 p) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(glm::vec3 p);
    void Encapsulate(const Bounds& other);
    void Expand(float amount) { extents += glm::vec3(amount * 0.5f); }
    glm::vec3 ClosestPoint(glm::vec3 p) const { return glm::clamp(p, min(), max()); }
    float SqrDistance(glm::vec3 p) const;
    // The axis-aligned box around this box under the transform matrix.
    Bounds Transformed(const glm::mat4& m) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace Render

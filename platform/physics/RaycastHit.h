#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine {

class Collider;

enum class QueryTriggerInteraction : int32_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct Ray {
    Ray() = default;
    // The direction is normalised.
    Ray(glm::vec3 o, glm::vec3 d);
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// One hit of a ray or a swept shape. A shape that already overlaps at the start of a sweep is
// reported with distance 0, point (0, 0, 0) and the normal opposite to the sweep.
struct RaycastHit {
    Engine::Ref<Collider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    Engine::GameObject* gameObject() const;
    Engine::Transform* transform() const;
};

}  // namespace Engine

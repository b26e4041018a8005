/*
 * Normalises ray directions and finds a hit's game object and transform through its collider, or
 * null without one.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace Engine {

Ray::Ray(glm::vec3 o, glm::vec3 d) : origin(o) {
    const float len = glm::length(d);
    // A zero vector is kept as it is, since dividing by its length would give NaN.
    direction = len > 0 ? d / len : d;
}

Engine::GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.Get();
    return c ? c->gameObject() : nullptr;
}

Engine::Transform* RaycastHit::transform() const {
    Collider* c = collider.Get();
    return c ? c->transform() : nullptr;
}

}  // namespace Engine

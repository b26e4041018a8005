/*
 * Places template copies under a parent, builds look rotations and picks neighbouring indices.
 */
#include "core/tools/CommonUtils.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Transform.h"

namespace Core {

namespace {

// An object on the excepted layer keeps it, but its children are still visited and changed.
void SetLayerExcept(Engine::GameObject* go, int32_t layer, std::optional<int32_t> except) {
    if (!except || go->layer() != *except) go->SetLayer(layer);
    for (Engine::Transform* child : go->transform()->children()) SetLayerExcept(child->gameObject(), layer, except);
}

}  // namespace

Engine::GameObject* CommonUtils::InstantiateUnder(const Engine::Template* prefab, Engine::Transform* parent,
                                                  bool applyParentLayer, std::optional<int32_t> exceptLayer) {
    if (!prefab) return nullptr;
    const Engine::Ref<Engine::Transform> parentRef(parent);  // the copy's hooks may destroy the parent
    Engine::GameObject* copy = Engine::Resources::Current().Instantiate(*prefab, nullptr);
    if (!copy) return nullptr;
    // Read again after the copy is made: if the parent is gone, the copy stays without one and no
    // layer is applied.
    parent = parentRef.Get();
    const bool hasParent = parent != nullptr;
    Engine::Transform* t = copy->transform();
    if (hasParent) t->SetParent(parent, true);
    // Set after the parenting, so that the local values are relative to the new parent.
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalScale(glm::vec3(1.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (hasParent && applyParentLayer) SetLayerExcept(copy, parent->gameObject()->layer(), exceptLayer);
    return copy;
}

glm::quat CommonUtils::LookRotationOr(glm::vec3 direction, glm::quat fallback) {
    // The engine's vector equality: a squared difference below 1e-10 counts as equal.
    if (glm::dot(direction, direction) < 9.99999944e-11f) return fallback;
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Looking straight up or down leaves no sideways axis to derive from world up, so a horizontal
    // axis stands in for it.
    if (glm::length(glm::cross(up, forward)) < 1e-6f) up = glm::vec3(0.0f, 0.0f, forward.y > 0 ? -1.0f : 1.0f);
    return glm::quatLookAtLH(forward, up);
}

int32_t CommonUtils::GetRandomNumberNear(int32_t value, int32_t count, RandomSource& random) {
    // Both ends wrap: with count 5, value 0 gives 4 or 1, and value 4 gives 3 or 0.
    if (random.Range(0, 2) == 1) return value - 1 < 0 ? count - 1 : value - 1;
    return value + 1 >= count ? 0 : value + 1;
}

}  // namespace Core

#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// Puts its object's local position, rotation and scale back to configured values.
class TransformReseter : public Engine::Behaviour {
public:
    bool resetOnEnable = false;
    bool resetLocalPosition = false;
    glm::vec3 localPosition{0.0f};
    bool resetLocalRotation = false;
    glm::vec3 localRotation{0.0f};  // Euler angles in degrees
    bool resetLocalScale = false;
    glm::vec3 localScale{1.0f};

    static void Register(Engine::ComponentRegistry& registry);

    void Reset();
    void OnEnable() override;
};

}  // namespace Core

#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Holds its object's world orientation at fixed angles after every frame's updates.
class RotationLock : public Engine::Behaviour {
public:
    glm::vec3 rotationLock{0};

    static void Register(Engine::ComponentRegistry& registry);
    void LateUpdate() override;
};

}  // namespace Quillory

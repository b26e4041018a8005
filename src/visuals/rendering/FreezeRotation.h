#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Keeps the chosen world angles at the values its object had when created.
class FreezeRotation : public Engine::Behaviour {
public:
    bool X = false;
    bool Y = false;
    bool Z = false;

    static void Register(Engine::ComponentRegistry& registry);
    void Awake() override;
    void LateUpdate() override;

private:
    glm::vec3 recorded_{0};
};

}  // namespace Quillory

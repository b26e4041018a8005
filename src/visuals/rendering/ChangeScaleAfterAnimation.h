#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Forces its object's scale after animation has run every frame.
class ChangeScaleAfterAnimation : public Engine::Behaviour {
public:
    glm::vec3 targetScale{0};

    static void Register(Engine::ComponentRegistry& registry);
    void LateUpdate() override;
};

}  // namespace Quillory

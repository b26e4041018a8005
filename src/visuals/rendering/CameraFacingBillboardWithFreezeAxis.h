#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Turns the object toward the player camera on the axes not frozen.
class CameraFacingBillboardWithFreezeAxis : public Engine::Behaviour {
public:
    bool freezeX = false;
    bool freezeY = false;
    bool freezeZ = false;

    static void Register(Engine::ComponentRegistry& registry);
    void LateUpdate() override;
    glm::vec3 lastLookOffset() const { return offset_; }

private:
    glm::vec3 offset_{0};
};

}  // namespace Quillory

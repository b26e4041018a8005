#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/particles/SwfClipController.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Keeps a playing vector clip facing the match camera while its right axis stays its parent's.
class LookAtCameraSwfConstraint : public Engine::Behaviour {
public:
    Engine::Ref<Particles::SwfClipController> swfClipController;
    Engine::Ref<Engine::Transform> target;  // not read

    static void Register(Engine::ComponentRegistry& registry);
    void LateUpdate() override;

private:
    glm::vec3 axis_{0};
    float angle_ = 0;
};

}  // namespace Quillory

#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// Follows another transform's position, a fraction per frame and per axis.
class TransformSync : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> source;
    bool keepOffset = false;
    glm::vec3 additionalOffset{0.0f};
    float syncSpeed = 1.0f;
    glm::vec3 mix{1.0f};

    static void Register(Engine::ComponentRegistry& registry);

    void Start() override;
    void Update() override;

private:
    glm::vec3 offset_{0.0f};
    glm::vec3 difference_{0.0f};
};

}  // namespace Core

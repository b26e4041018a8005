#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Fieldhaven::Brackwise::TechArt {

// Combines the static meshes below it into one static batch per grid cell when its scene starts.
class ZTMB_Static : public Engine::Behaviour {
public:
    glm::vec3 minBounds{0};
    glm::vec3 maxBounds{0};
    float gridSize = 150;

    static void Register(Engine::ComponentRegistry& registry);
    void MakeStatic();
    void Start() override { MakeStatic(); }
    void OnDisable() override;
    void OnDrawGizmosSelected() const;

    // Objects below this one (inactive included, this one too) with a mesh filter holding a mesh.
    std::vector<Engine::GameObject*> CollectMeshObjects() const;
};

}  // namespace Fieldhaven::Brackwise::TechArt

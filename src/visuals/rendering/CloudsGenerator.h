#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Mesh.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Draws a fixed population of clouds placed at random in a box as instanced draws; they never
// move, the material animates them by "_TimeIn".
class CloudsGenerator : public Engine::Behaviour {
public:
    Render::Bounds EmitterSize;
    int32_t population = 0;
    std::shared_ptr<Render::Material> material;
    std::shared_ptr<Render::Mesh> mesh;

    static void Register(Engine::ComponentRegistry& registry);
    void Start() override;
    void Update() override;
    const std::vector<glm::mat4>& matrices() const { return matrices_; }

private:
    std::vector<glm::mat4> matrices_;
    Render::MaterialPropertyBlock block_;
    double startedAt_ = 0;
};

}  // namespace Quillory

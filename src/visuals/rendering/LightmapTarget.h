#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/MeshRenderer.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Carries baked lightmap assignments for the renderers of an object placed at run time.
class LightmapTarget : public Engine::Behaviour {
public:
    bool bakeChildren = true;
    // Absent until the authoring step fills it; entry i of the two lists below belongs to renderer i.
    std::optional<std::vector<Engine::Ref<Render::MeshRenderer>>> meshRenderers;
    glm::vec3 originalPosition{0};
    std::vector<int32_t> lmIndexes;
    std::vector<glm::vec4> scaleOffsets;
    int32_t sum = 0;
    glm::ivec3 direction{0};
    std::vector<Engine::Ref<LightmapTarget>> targets;

    static void Register(Engine::ComponentRegistry& registry);
    void Init();
    void UpdateLightmaps();
    void OnEnable() override { UpdateLightmaps(); }
};

}  // namespace Quillory

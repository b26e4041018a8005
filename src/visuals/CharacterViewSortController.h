#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}
namespace Render {
class Material;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace Render

namespace Quillory {

// Gives one character model's outlined materials the render queue the sort manager hands it, so
// overlapping see-through outlines draw in a stable order by distance to the camera.
class CharacterViewSortController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr float kCollectDelay = 1.0f;
    static constexpr const char* kOutlineShader = "Quillory/Character Outline";

    std::vector<Engine::Ref<Render::SkinnedMeshRenderer>> skinnedMeshRenderers;
    std::vector<Engine::Ref<Render::MeshRenderer>> meshRenderers;

    float DistanceSqr() const { return distanceSqr_; }
    bool HasMaterials() const { return hasMaterials_; }
    // Every shared material of the skinned renderers, then the own instances of the outlined
    // materials of the mesh renderers.
    void CollectMaterials();
    void UpdateRenderQueues(int32_t queue, glm::vec3 cameraPosition);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float distanceSqr_ = 0;
    std::vector<std::shared_ptr<Render::Material>> materials_;
    std::vector<int32_t> lastQueues_;
    bool hasMaterials_ = false;
    double collectAt_ = -1;
};

}  // namespace Quillory

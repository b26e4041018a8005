#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Quillory {

// Turns the baked shadow meshes into a live shadow texture: an orthographic camera that follows the
// game camera renders the "Shadows" layer into a small texture shown by a plane at ground height.
class ShadowsManager : public Engine::Behaviour {
public:
    Engine::Ref<Render::Camera> camera;
    std::shared_ptr<Render::Mesh> plane1;
    std::string shadowLightmap;
    std::string shadowTexture;  // not used
    std::string shadowLightmapRT;
    std::shared_ptr<Render::Material> shadowsRenderMat;
    std::vector<Engine::Ref<Render::MeshRenderer>> shadowBakes;
    std::shared_ptr<Render::Material> groundMaskMat;

    static void Register(Engine::ComponentRegistry& registry);
    void Update() override;
    void Build();

    bool built() const { return built_; }
    Engine::GameObject* shadowPlane() const { return plane_.Get(); }
    Engine::GameObject* shadowCamera() const { return cameraObject_.Get(); }
    const std::shared_ptr<Render::RenderTexture>& texture() const { return texture_; }
    size_t groundMaskCopies() const { return groundCopies_.size(); }

private:
    Engine::Ref<Engine::GameObject> plane_;
    Engine::Ref<Engine::GameObject> cameraObject_;
    std::shared_ptr<Render::RenderTexture> texture_;
    std::vector<Engine::Ref<Engine::GameObject>> groundCopies_;
    bool built_ = false;
};

}  // namespace Quillory

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Draws the match's grass in a pass of its own: the grass renderers leave normal drawing, render
// into an off-screen texture through a command buffer of the camera and are merged over the image.
class CommandBufferGrass : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Render::MeshRenderer>> grasses;
    std::string mergeShader;
    std::string mergeDepthShader;
    Engine::Ref<Render::Camera> camera;
    Render::CameraEvent cameraEvent = Render::CameraEvent::AfterForwardAlpha;

    static void Register(Engine::ComponentRegistry& registry);
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<Render::CommandBuffer>& buffer() const { return buffer_; }
    const std::shared_ptr<Render::RenderTexture>& screenTexture() const { return screen_; }
    const std::shared_ptr<Render::Material>& mergeMaterial() const { return merge_; }

private:
    Engine::Routine BuildWhenCameraIsSet();
    void Build();
    bool Attached() const;

    std::shared_ptr<Render::Material> merge_;
    std::shared_ptr<Render::Material> mergeDepth_;
    std::shared_ptr<Render::CommandBuffer> buffer_;
    std::shared_ptr<Render::RenderTexture> screen_;
};

}  // namespace Quillory

/*
 * Start waits for a camera, then Build collects the grass renderers, records one command buffer
 * and attaches it to that camera. The recorded commands are reused from then on, while enabling
 * and disabling the component only attaches and detaches the buffer. Camera, event and buffer must
 * therefore still match those used in Build when it is removed.
 */
#include "visuals/rendering/CommandBufferGrass.h"

#include <algorithm>

#include "match/world/grass/GrassCollider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Quillory {

void CommandBufferGrass::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CommandBufferGrass>("CommandBufferGrass")
        .Field("mergeShader", &CommandBufferGrass::mergeShader)
        .Field("mergeDepthShader", &CommandBufferGrass::mergeDepthShader)
        .Reference("camera", &CommandBufferGrass::camera)
        .Setter("cameraEvent", [](CommandBufferGrass& g, const Engine::Json& j) { g.cameraEvent = static_cast<Render::CameraEvent>(j.get<int32_t>()); });
}

void CommandBufferGrass::Start() { StartCoroutine(BuildWhenCameraIsSet()); }

// Polls every 0.2 seconds as a coroutine, so a camera assigned after Start still leads to a build
// without blocking the frame.
Engine::Routine CommandBufferGrass::BuildWhenCameraIsSet() {
    while (!camera) {
        co_await Engine::WaitForSeconds(0.2f);
        Engine::Debug::Log("Wait camera");
    }
    Build();
}

void CommandBufferGrass::Build() {
    Render::Camera* cam = camera.Get();
    cam->depthTextureMode = true;
    merge_ = std::make_shared<Render::Material>(mergeShader);
    mergeDepth_ = std::make_shared<Render::Material>(mergeDepthShader);
    grasses.clear();
    // The scene is searched once, here: grass that appears later is not in the list and keeps its
    // normal drawing.
    for (auto* root : world()->RootObjects()) {
        for (auto* grass : root->GetComponentsInChildren<Match::GrassCollider>()) {
            if (auto* r = grass->GetComponent<Render::MeshRenderer>()) grasses.emplace_back(r);
        }
    }
    buffer_ = std::make_shared<Render::CommandBuffer>();
    buffer_->name = "GrassCommandBuffer";
    const int32_t w = cam->pixelWidth(), h = cam->pixelHeight();
    screen_ = std::make_shared<Render::RenderTexture>(w, h, 24, Render::RenderTextureFormat::ARGB32);
    screen_->name = "GrassScreenTexture";
    // The camera image is copied before the merge below writes to the same target, so
    // "_ScreenTexture" holds the picture without grass.
    buffer_->Blit("CameraTarget", screen_->name);
    buffer_->SetGlobalTexture("_ScreenTexture", screen_->name);
    buffer_->SetGlobalTexture("_ScreenDepth", "Depth");
    buffer_->GetTemporaryRT("GrassesRT", w, h, 24, Render::RenderTextureFormat::ARGB32);
    buffer_->SetRenderTarget("GrassesRT");
    // Clearing to zero alpha leaves pixels that no grass covers distinguishable from covered ones.
    buffer_->ClearRenderTarget(true, true, Render::Color(0, 0, 0, 0));
    for (const auto& g : grasses) {
        if (!g) continue;
        // Disabling the renderer takes it out of normal drawing; the explicit draw recorded next
        // puts it into the grass texture instead.
        g->SetEnabled(false);
        buffer_->DrawRenderer(g.Get(), g->sharedMaterial());
    }
    buffer_->Blit("GrassesRT", "CameraTarget", merge_);
    cam->AddCommandBuffer(cameraEvent, buffer_);
}

// Looks for this very buffer, by pointer, at the configured event. OnEnable relies on it to avoid
// attaching the buffer twice, which would run the pass twice per image.
bool CommandBufferGrass::Attached() const {
    const Render::Camera* cam = camera.Get();
    if (!cam || !buffer_) return false;
    const auto list = cam->GetCommandBuffers(cameraEvent);
    return std::find(list.begin(), list.end(), buffer_) != list.end();
}

// The grass renderers stay out of normal drawing once built, so the pass comes back with the
// component: without it the grass would vanish for good after one disable.
void CommandBufferGrass::OnEnable() {
    // Before Build has run there is no buffer, so enabling does nothing and Build does the first
    // attachment.
    if (buffer_ && camera && !Attached()) camera->AddCommandBuffer(cameraEvent, buffer_);
}

void CommandBufferGrass::OnDisable() {
    if (buffer_ && camera) camera->RemoveCommandBuffer(cameraEvent, buffer_);
}

}  // namespace Quillory

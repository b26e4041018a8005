/*
 * Keeps the material, the property ids and the handle of the pending clear that successive
 * progress calls share. Awake has to run before SetProgress can draw.
 */
#pragma once
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Renderer.h"
#include "ui/progressindication/ProgressIndication.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A radial fill that clears itself shortly after it is full.
class ProgressIndicationFlowShader : public ProgressIndication {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Render::Renderer> renderer;
    // Seconds the full ring stays before it is cleared.
    float flowFadeTime = 0.1f;

    const std::shared_ptr<Render::Material>& material() const { return material_; }
    void Awake() override;
    void SetProgress(float fraction) override;

private:
    Engine::Routine ClearAfterFade();
    // Stays null without a renderer; drawing is then skipped.
    std::shared_ptr<Render::Material> material_;
    int32_t angleId_ = 0, outlineAlphaId_ = 0;
    Engine::RoutineHandle reset_;
};

}  // namespace Quillory::UI

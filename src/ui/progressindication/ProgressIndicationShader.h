#pragma once
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/render/Renderer.h"
#include "ui/progressindication/ProgressIndication.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Writes the fraction into a shader property of its own copy of the renderer's material.
class ProgressIndicationShader : public ProgressIndication {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Render::Renderer> renderer;
    std::string shaderProperty = "_Value";
    float shaderPropertyMultiplier = 1.0f;

    const std::shared_ptr<Render::Material>& material() const { return material_; }
    void Awake() override;
    void SetProgress(float fraction) override;

private:
    std::shared_ptr<Render::Material> material_;
    int32_t propertyId_ = 0;
};

}  // namespace Quillory::UI

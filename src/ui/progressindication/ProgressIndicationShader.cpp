/*
 * Scales the fraction and writes it to one material property. Awake fetches the material and
 * resolves the property name, and each progress call reuses both.
 */
#include "ui/progressindication/ProgressIndicationShader.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Shader.h"

namespace Quillory::UI {

void ProgressIndicationShader::Awake() {
    if (renderer) material_ = renderer->material();
    // Resolved once, so changing shaderProperty afterwards has no effect.
    propertyId_ = Render::Shader::PropertyToID(shaderProperty);
}

void ProgressIndicationShader::SetProgress(float fraction) {
    // A multiplier of 360 turns 0.25 into 90.
    if (material_) material_->SetFloat(propertyId_, shaderPropertyMultiplier * fraction);
}

void ProgressIndicationShader::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ProgressIndicationShader>("ProgressIndicationShader")
        .Reference("renderer", &ProgressIndicationShader::renderer)
        .Field("shaderProperty", &ProgressIndicationShader::shaderProperty)
        .Field("shaderPropertyMultiplier", &ProgressIndicationShader::shaderPropertyMultiplier);
}

}  // namespace Quillory::UI

#include "ui/progressindication/ProgressIndicationShader.h"

#include "platform/render/Shader.h"

namespace Quillory::UI {

void ProgressIndicationShader::Awake() {
    if (renderer) material_ = renderer->material();
    propertyId_ = Render::Shader::PropertyToID(shaderProperty);
}

void ProgressIndicationShader::SetProgress(float fraction) {
    if (material_) material_->SetFloat(propertyId_, shaderPropertyMultiplier * fraction);
}

}  // namespace Quillory::UI
